/*
 * Turns three text tables from the assets folder into jobs that carry finished file contents. Each
 * planner takes its lines from linesOf, cuts them with fieldsOf and passes the result to writing
 * along with the table's name. Particles and texts become property lists, while fonts pass on the
 * bytes of another file. A missing table yields no jobs, but a malformed line throws and abandons
 * the whole plan.
 */
#include <algorithm>
#include <cstdlib>
#include <list>
#include <set>
#include <span>

#include "jobs.h"
#include "support.h"

namespace parvola::tools {
namespace {

const char* kindOf(const std::string& word) {
    char* end = nullptr;
    std::strtod(word.c_str(), &end);
    // The whole word has to parse: "1.5" is a real, while "1.5x" stops at the x and is a string.
    return *end == '\0' ? "real" : "string";
}

/// One word is a value; several are an array.
void addSetting(pugi::xml_node dictionary, const std::string& key, const Words& words) {
    // A key with nothing after its "=" has no words and becomes an empty array.
    if (words.size() == 1) {
        PropertyListWriter::entry(dictionary, key, kindOf(words[0])).text() = words[0].c_str();
        return;
    }
    pugi::xml_node array = PropertyListWriter::entry(dictionary, key, "array");
    for (const std::string& word : words) array.append_child(kindOf(word)).text() = word.c_str();
}

}  // namespace

Jobs planParticles(const fs::path& assets) {
    constexpr auto kSource = "particles.ini";
    // A list does not move its elements as it grows, so each writer's root_ stays valid for its
    // own document_.
    std::list<std::pair<std::string, PropertyListWriter>> effects;
    for (const std::string& line : linesOf(assets / kSource)) {
        const Words sides = fieldsOf(line, '=');
        // Tested first, so a heading may itself contain "=".
        if (line.starts_with('[') && line.ends_with(']')) {
            effects.emplace_back().first = line.substr(1, line.size() - 2);
        } else if (sides.size() == 2 && !effects.empty()) {
            addSetting(effects.back().second.root(), sides[0], wordsOf(sides[1]));
        } else {
            fail(R"({}: neither "[name]" nor "key = value" under one: {})", kSource, line);
        }
    }
    Jobs jobs;
    for (const auto& [name, settings] : effects) jobs.push_back(writing(kSource, name, settings.text()));
    return jobs;
}

Jobs planTexts(const fs::path& assets) {
    constexpr auto kSource = "texts.tsv";
    const Words lines = linesOf(assets / kSource);
    if (lines.empty()) return {};
    std::vector<std::size_t> columns;
    // The headings are numbers: each gives the array index its column fills.
    for (const std::string& heading : fieldsOf(lines.front(), '\t')) columns.push_back(std::stoul(heading));

    const PropertyListWriter table;
    std::set<std::string> keys;
    for (const std::string& line : std::span{lines}.subspan(1)) {
        const Words cells = fieldsOf(replaced(line, "\\n", "\n"), '\t');
        if (cells.size() > columns.size()) fail("{}: more cells than languages: {}", kSource, line);
        if (!keys.insert(cells[0]).second) fail("{}: \"{}\" is defined twice", kSource, cells[0]);

        // Slots without a translation fall back to the key. With headings 0 and 2, the row "play",
        // "Jouer" gives "play", "play", "Jouer".
        Words texts(std::ranges::max(columns) + 1, cells[0]);
        for (std::size_t i = 0; i < cells.size(); ++i) {
            if (!cells[i].empty()) texts[columns[i]] = cells[i];
        }
        pugi::xml_node array = PropertyListWriter::entry(table.root(), cells[0], "array");
        for (const std::string& text : texts) array.append_child("string").text() = text.c_str();
    }
    return {writing(kSource, "Multilanguage.plist", table.text())};
}

Jobs planFonts(const fs::path& assets) {
    constexpr auto kSource = "fonts.txt";
    Jobs jobs;
    for (const std::string& line : linesOf(assets / kSource)) {
        const Words fields = fieldsOf(line, '|');
        if (fields.size() != 2) fail("{}: not \"name | face\": {}", kSource, line);
        // The face is read during planning, so an unreadable one throws before any job is
        // returned.
        jobs.push_back(writing(kSource, fields[0], readFile(fields[1])));
    }
    return jobs;
}

}  // namespace parvola::tools
