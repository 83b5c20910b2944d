/*
 * Gives tests temporary folders, the beginning of a PNG and a way to run SQL. The PNG is joined
 * from chunks, which bigEndian and crcOf frame with a length and a checksum.
 */
#include "support/files.h"

#include <sqlite3.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace parvola {

namespace fs = std::filesystem;

fs::path buildFolder() { return PARVOLA_BUILD_FOLDER; }

TempFolder::TempFolder() {
    std::string name = fs::temp_directory_path() / "parvola-test-XXXXXX";
    // mkdtemp writes the final name over the X's, so it needs the string's own buffer.
    if (!mkdtemp(name.data())) throw std::runtime_error("cannot make " + name);
    path_ = name;
}

TempFolder::~TempFolder() {
    // Taking an error code keeps remove_all from throwing out of the destructor.
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

void TempFolder::write(const std::string& name, const std::string& bytes) const {
    fs::create_directories((path_ / name).parent_path());
    std::ofstream{path_ / name, std::ios::binary} << bytes;
}

std::string TempFolder::read(const std::string& name) const {
    std::ostringstream bytes;
    bytes << std::ifstream{path_ / name, std::ios::binary}.rdbuf();
    return bytes.str();
}

namespace {

// Highest byte first, as PNG stores numbers: 258 becomes 0, 0, 1, 2.
std::string bigEndian(std::uint32_t value) {
    return {static_cast<char>(value >> 24), static_cast<char>(value >> 16), static_cast<char>(value >> 8),
            static_cast<char>(value)};
}

std::uint32_t crcOf(std::string_view bytes) {
    std::uint32_t crc = 0xffffffffU;
    for (const unsigned char byte : bytes) {
        crc ^= byte;
        // The subtraction gives all ones when the lowest bit is set and zero otherwise, so the
        // polynomial is mixed in only for a set bit.
        for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xedb88320U & (0U - (crc & 1U)));
    }
    return ~crc;
}

std::string chunk(const std::string& type, const std::string& data) {
    const std::string typed = type + data;
    // The length counts the data alone, while the checksum covers the type as well.
    return bigEndian(static_cast<std::uint32_t>(data.size())) + typed + bigEndian(crcOf(typed));
}

}  // namespace

std::string pngHeaderOf(std::uint32_t width, std::uint32_t height) {
    using namespace std::string_literals;
    // The s suffix keeps the three zero bytes, at the first of which a plain literal would end.
    const std::string eightBitsOfColourAndAlpha = "\x08\x06\0\0\0"s;
    return "\x89PNG\r\n\x1a\n"s + chunk("IHDR", bigEndian(width) + bigEndian(height) + eightBitsOfColourAndAlpha) +
           chunk("IDAT", "");
}

std::string runSql(const fs::path& database, const std::string& sql) {
    const auto addRow = [](void* text, int count, char** values, char**) {
        auto& rows = *static_cast<std::string*>(text);
        for (int i = 0; i < count; ++i) rows += std::string{values[i] ? values[i] : ""} + (i + 1 < count ? '|' : '\n');
        return 0;
    };
    std::string rows;
    sqlite3* connection = nullptr;
    sqlite3_open(database.c_str(), &connection);
    // On an error the message replaces the rows gathered so far. It is copied before the close,
    // because the connection owns it.
    if (sqlite3_exec(connection, sql.c_str(), addRow, &rows, nullptr) != SQLITE_OK) rows = sqlite3_errmsg(connection);
    sqlite3_close(connection);
    return rows;
}

}  // namespace parvola
