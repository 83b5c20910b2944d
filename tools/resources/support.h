#pragma once

#include <fmt/core.h>

#include <filesystem>
#include <pugixml.hpp>
#include <stdexcept>
#include <string>
#include <vector>

namespace parvola::tools {

namespace fs = std::filesystem;
using Words = std::vector<std::string>;

template <class... Args>
[[noreturn]] void fail(fmt::format_string<Args...> format, Args&&... args) {
    throw std::runtime_error(fmt::format(format, std::forward<Args>(args)...));
}

std::string readFile(const fs::path& file);
void writeFile(const fs::path& file, std::string_view bytes);
/// Sorted; all of them if no extension is given. None for a folder that does not exist.
std::vector<fs::path> filesIn(const fs::path& folder, std::string_view extension = {});

/// Without blank lines and those that start with '#'. None for a file that does not exist.
Words linesOf(const fs::path& file);
/// Each field without the blanks around it.
Words fieldsOf(std::string_view line, char separator);
Words wordsOf(const std::string& text);
std::string replaced(std::string text, std::string_view from, std::string_view to);

/// Runs a program without a shell, and fails with what it printed if it does.
void runProgram(Words arguments);

/// A folder for a job's intermediate files.
class ScratchFolder {
public:
    ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ~ScratchFolder();

    std::string operator/(std::string_view name) const { return path_ / name; }

private:
    fs::path path_;
};

/// Puts an XML property list together.
class PropertyListWriter {
public:
    pugi::xml_node root() const { return root_; }
    /// Adds a key to a dictionary and returns the element of its value.
    static pugi::xml_node entry(pugi::xml_node dictionary, const std::string& key, const char* kind);
    std::string text() const;

private:
    pugi::xml_document document_;
    pugi::xml_node root_ = document_.append_child("plist").append_child("dict");
};

}  // namespace parvola::tools
