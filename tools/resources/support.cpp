/*
 * Reads and writes files, splits text, runs other programs and builds XML property lists for the
 * resource tools. Failures mostly leave as exceptions thrown by fail, while filesIn and linesOf
 * give an empty result for a path they cannot open. runProgram ties several helpers together: it
 * logs the child's output inside a ScratchFolder and reads that log back with readFile when the
 * child fails.
 */
#include "support.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <sstream>

namespace parvola::tools {

std::string readFile(const fs::path& file) {
    const std::ifstream in{file, std::ios::binary};
    if (!in) fail("cannot read {}", file.string());
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

void writeFile(const fs::path& file, std::string_view bytes) {
    std::ofstream out{file, std::ios::binary};
    // The flush pushes buffered bytes out now, so a full disk shows in the stream state; the
    // destructor would swallow that error.
    if (!(out << bytes << std::flush)) fail("cannot write {}", file.string());
}

std::vector<fs::path> filesIn(const fs::path& folder, std::string_view extension) {
    std::vector<fs::path> files;
    std::error_code absent;
    for (const auto& entry : fs::directory_iterator{folder, absent}) {
        if (entry.is_regular_file() && (extension.empty() || entry.path().extension() == extension)) {
            files.push_back(entry);
        }
    }
    // Directory iteration has no specified order, so sorting keeps results repeatable.
    std::ranges::sort(files);
    return files;
}

Words linesOf(const fs::path& file) {
    Words lines;
    std::ifstream in{file};
    for (std::string line; std::getline(in, line);) {
        if (!wordsOf(line).empty() && !line.starts_with('#')) lines.push_back(line);
    }
    return lines;
}

Words fieldsOf(std::string_view line, char separator) {
    Words fields;
    // The <= keeps a trailing empty field: "a|" gives "a" and "". An empty line gives one empty
    // field, so the result always has a first element.
    for (std::size_t start = 0; start <= line.size();) {
        const std::size_t end = std::min(line.find(separator, start), line.size());
        std::string field{line.substr(start, end - start)};
        // For an all-blank field the search returns npos, and npos + 1 wraps to 0, which erases
        // everything.
        field.erase(field.find_last_not_of(" \r") + 1);
        field.erase(0, field.find_first_not_of(' '));
        fields.push_back(std::move(field));
        start = end + 1;
    }
    return fields;
}

Words wordsOf(const std::string& text) {
    std::istringstream in{text};
    return {std::istream_iterator<std::string>{in}, {}};
}

std::string replaced(std::string text, std::string_view from, std::string_view to) {
    // The search resumes behind the inserted text, so a replacement containing from is not
    // replaced again. An empty from would match forever.
    for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

void runProgram(Words arguments) {
    const ScratchFolder scratch;
    const std::string log = scratch / "log";
    posix_spawn_file_actions_t redirections;
    posix_spawn_file_actions_init(&redirections);
    posix_spawn_file_actions_addopen(&redirections, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT, 0600);
    // Must follow the open, because it copies the descriptor that now points at the log.
    posix_spawn_file_actions_adddup2(&redirections, STDOUT_FILENO, STDERR_FILENO);

    // The extra element stays null and ends the argument list.
    std::vector<char*> argv(arguments.size() + 1);
    std::ranges::transform(arguments, argv.begin(), [](std::string& argument) { return argument.data(); });
    pid_t child = 0;
    const int error = posix_spawnp(&child, arguments.front().c_str(), &redirections, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&redirections);
    if (error != 0) fail("cannot run {}; ./dev installs it", arguments.front());

    int status = 0;
    // A nonzero status covers both a failing exit code and death by a signal. The log is read
    // before scratch is destroyed.
    if (waitpid(child, &status, 0) < 0 || status != 0) fail("{} failed: {}", arguments.front(), readFile(log));
}

ScratchFolder::ScratchFolder() {
    std::string name = fs::temp_directory_path() / "parvola-XXXXXX";
    // mkdtemp overwrites the X's in name with the folder's real suffix.
    if (!mkdtemp(name.data())) fail("cannot make the folder {}", name);
    path_ = name;
}

ScratchFolder::~ScratchFolder() {
    std::error_code ignored;
    // The error_code overload does not report failures by throwing, which would end the program
    // from a destructor.
    fs::remove_all(path_, ignored);
}

pugi::xml_node PropertyListWriter::entry(pugi::xml_node dictionary, const std::string& key, const char* kind) {
    dictionary.append_child("key").text() = key.c_str();
    return dictionary.append_child(kind);
}

std::string PropertyListWriter::text() const {
    std::ostringstream out;
    document_.save(out);
    return out.str();
}

}  // namespace parvola::tools
