#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace parvola {

/// A value of an XML property list. Asking for what is not there, or is of another kind, gives an empty value.
class PropertyList {
public:
    using Dictionary = std::vector<std::pair<std::string, PropertyList>>;

    PropertyList() = default;
    explicit PropertyList(double number) : number_(number) {}
    explicit PropertyList(std::string text) : text_(std::move(text)) {}
    explicit PropertyList(std::vector<PropertyList> items) : items_(std::move(items)) {}
    explicit PropertyList(Dictionary entries);

    /// None unless the file holds a well-formed dictionary.
    static std::optional<PropertyList> load(const std::filesystem::path& file);

    const PropertyList& operator[](std::string_view key) const;
    const PropertyList& at(std::size_t index) const;

    const Dictionary& entries() const { return entries_; }
    const std::vector<PropertyList>& items() const { return items_; }
    const std::optional<std::string>& text() const { return text_; }
    /// Booleans count as 0 and 1.
    float number(float otherwise = 0) const { return number_ ? static_cast<float>(*number_) : otherwise; }

private:
    std::optional<double> number_;
    std::optional<std::string> text_;
    std::vector<PropertyList> items_;
    Dictionary entries_;  ///< sorted by key
};

}  // namespace parvola
