#include "engine/services/property_list.h"

#include <algorithm>
#include <pugixml.hpp>

namespace parvola {
namespace {

const PropertyList kNothing;

/// Real files nest a few levels. Reading takes a call for each level, so a file nested far deeper would exhaust the
/// stack: it counts as malformed.
constexpr int kDeepestNesting = 64;

/// Walks the elements without recursion, and stops at the first too deep.
struct NestingCheck : pugi::xml_tree_walker {
    bool for_each(pugi::xml_node& /*node*/) override { return depth() <= kDeepestNesting; }
};

PropertyList read(pugi::xml_node element) {
    const std::string_view kind = element.name();
    if (kind == "string") return PropertyList{std::string{element.child_value()}};
    if (kind == "integer" || kind == "real") return PropertyList{element.text().as_double()};
    if (kind == "true" || kind == "false") return PropertyList{kind == "true" ? 1.0 : 0.0};
    if (kind == "array") {
        std::vector<PropertyList> items;
        for (const pugi::xml_node item : element.children()) items.push_back(read(item));
        return PropertyList{std::move(items)};
    }
    PropertyList::Dictionary entries;
    for (const pugi::xml_node key : element.children("key")) {
        entries.emplace_back(key.child_value(), read(key.next_sibling()));
    }
    return PropertyList{std::move(entries)};
}

}  // namespace

PropertyList::PropertyList(Dictionary entries) : entries_(std::move(entries)) {
    std::ranges::sort(entries_, {}, &Dictionary::value_type::first);
}

std::optional<PropertyList> PropertyList::load(const std::filesystem::path& file) {
    pugi::xml_document document;
    // The extra flag keeps strings that are all blanks.
    if (!document.load_file(file.c_str(), pugi::parse_default | pugi::parse_ws_pcdata_single)) return std::nullopt;
    const pugi::xml_node root = document.child("plist").child("dict");
    NestingCheck check;
    if (!root || !document.traverse(check)) return std::nullopt;
    return read(root);
}

const PropertyList& PropertyList::operator[](std::string_view key) const {
    const auto found = std::ranges::lower_bound(entries_, key, {}, &Dictionary::value_type::first);
    return found != entries_.end() && found->first == key ? found->second : kNothing;
}

const PropertyList& PropertyList::at(std::size_t index) const {
    return index < items_.size() ? items_[index] : kNothing;
}

}  // namespace parvola
