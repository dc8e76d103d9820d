/*
 * Builds a small one-page PDF in memory, has the qpdf tool encrypt it in a temporary directory,
 * and reads back the encrypted file with a minimal text scanner. The scanner flattens the trailer
 * and a handful of objects into path-keyed maps. From these it recovers the encryption parameters,
 * the first file ID, and the raw stored bytes of the Info title, the content stream and the
 * Metadata stream. Tests can then feed these straight to the security handler without going
 * through the document loader. Every call needs qpdf on the path; qpdf_available lets tests skip
 * when it is absent.
 */
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cctype>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "pdf_reader/security/standard_security_handler.hpp"
#include "pdf_reader/syntax/bytes.hpp"

// Encrypted documents made at test time by qpdf, and the few values the tests
// read back from the raw encrypted file.
namespace security_tests {

// These three texts are written into the plain document and are what decryption must give back.
constexpr std::string_view content_text = "BT /F1 12 Tf (secret stream) Tj ET";
constexpr std::string_view title_text = "secret title";
constexpr std::string_view xmp_text = "<?xpacket begin=''?><x:xmpmeta xmlns:x='adobe:ns:meta/'/><?xpacket end='r'?>";

// std::system returns 0 only when the shell command succeeds, so a missing qpdf reads as
// unavailable.
inline bool qpdf_available() { return std::system("qpdf --version >/dev/null 2>&1") == 0; }

// One page with a content stream, a Metadata stream and an Info title, with a correct xref table.
inline std::string plain_pdf() {
    // The /Length written is the data size alone; the newline before endstream is not counted.
    const auto stream = [](std::string_view dictionary, std::string_view data) {
        return "<< " + std::string(dictionary) + " /Length " + std::to_string(data.size()) + " >>\nstream\n" +
               std::string(data) + "\nendstream";
    };
    // Objects are numbered by position plus one: catalog 1, pages 2, page 3, content 4, metadata
    // 5, Info 6. The references inside them and in the trailer rely on this order.
    const std::vector<std::string> objects = {
        "<< /Type /Catalog /Pages 2 0 R /Metadata 5 0 R >>",
        "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
        "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 200 200] /Contents 4 0 R >>",
        stream("", content_text),
        stream("/Type /Metadata /Subtype /XML", xmp_text),
        "<< /Title (" + std::string(title_text) + ") >>",
    };
    std::string file = "%PDF-1.7\n";
    std::ostringstream xref;
    // One subsection of objects.size()+1 entries starting at object 0, which is the free head of
    // the list.
    xref << "xref\n0 " << objects.size() + 1 << "\n0000000000 65535 f \n";
    for (std::size_t i = 0; i < objects.size(); ++i) {
        char entry[21];
        // Each entry is exactly 20 bytes: a 10-digit offset, a space, a 5-digit generation, a
        // space, 'n', a space and a newline. The array is 21 bytes to hold snprintf's NUL. The
        // offset is taken before the object is appended, so it points at "N 0 obj".
        std::snprintf(entry, sizeof entry, "%010zu 00000 n \n", file.size());
        xref << entry;
        file += std::to_string(i + 1) + " 0 obj\n" + objects[i] + "\nendobj\n";
    }
    // The xref is appended after all objects, and startxref must hold the offset where "xref"
    // begins.
    const std::size_t xref_offset = file.size();
    file += xref.str() + "trailer\n<< /Size " + std::to_string(objects.size() + 1) +
            " /Root 1 0 R /Info 6 0 R >>\nstartxref\n" + std::to_string(xref_offset) + "\n%%EOF\n";
    return file;
}

// Same pairwise hex decoding as in the AES tests; an odd trailing digit is dropped.
inline std::string hex_decoded(std::string_view hex) {
    std::string bytes;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2) {
        bytes.push_back(static_cast<char>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16)));
    }
    return bytes;
}

// Dictionary entries by path ("/CF/StdCF/CFM"); hexadecimal strings decoded,
// names and numbers as written, arrays and references as raw text.
using FlatDictionary = std::map<std::string, std::string>;

// Requires position at "<<"; on return it is just past the matching ">>". Nested dictionaries
// recurse with the key as prefix, so "/CF << /StdCF << /CFM /AESV2 >> >>" stores "/CF/StdCF/CFM"
// as "/AESV2". Literal strings in parentheses are not handled.
inline void flatten_dictionary(std::string_view text, std::size_t& position, const std::string& prefix,
                               FlatDictionary& entries) {
    const auto skip_space = [&] {
        while (position < text.size() && std::isspace(static_cast<unsigned char>(text[position]))) ++position;
    };
    const auto read_regular = [&] {
        const std::size_t start = position;
        while (position < text.size() && pdf_reader::is_regular(static_cast<unsigned char>(text[position]))) ++position;
        return std::string(text.substr(start, position - start));
    };
    position += 2;  // "<<"
    for (skip_space(); position < text.size() && text.substr(position, 2) != ">>"; skip_space()) {
        ++position;  // the key's '/'
        const std::string key = prefix + "/" + read_regular();
        skip_space();
        if (text.substr(position, 2) == "<<") {
            flatten_dictionary(text, position, key, entries);
        } else if (text[position] == '<' || text[position] == '[') {
            // A hex string ends at the next '>' and is decoded. An array ends at the first ']' and
            // is kept as raw text, so "/ID [<..> <..>]" stays undecoded.
            const std::size_t end = text.find(text[position] == '<' ? '>' : ']', position);
            const std::string_view inner = text.substr(position + 1, end - position - 1);
            entries[key] = text[position] == '<' ? hex_decoded(inner) : std::string(inner);
            position = end + 1;
        } else if (text[position] == '/') {
            ++position;
            entries[key] = "/" + read_regular();
        } else {
            // Otherwise the value is a number or keyword; what follows looks ahead for a
            // generation number and R.
            entries[key] = read_regular();
            // A reference "N G R" keeps N as its value.
            const std::size_t after_number = position;
            skip_space();
            const bool generation = !read_regular().empty();
            skip_space();
            // For "/Root 1 0 R" both lookaheads succeed and position stays after R, leaving "1".
            // For "/P -4 /R 4" the next token begins with '/', read_regular returns nothing, and
            // position is rewound to just after "-4".
            if (!(generation && read_regular() == "R")) position = after_number;
        }
    }
    // Skips the closing ">>".
    position += 2;
}

struct StoredObject {
    std::uint32_t number = 0;
    FlatDictionary dictionary;
    std::string stream_data;  // raw, as stored
};

inline StoredObject stored_object(const std::string& file, std::uint32_t number) {
    StoredObject object{number, {}, {}};
    // The leading newline keeps "11 0 obj" from matching a search for "1 0 obj". Only generation 0
    // is found, and an object not found comes back holding just its number.
    const std::size_t start = file.find("\n" + std::to_string(number) + " 0 obj");
    if (start == std::string::npos) return object;
    std::size_t position = file.find("<<", start);
    flatten_dictionary(file, position, "", object.dictionary);
    const std::size_t keyword = file.find("stream", position);
    // The keyword must come before this object's endobj. A dictionary that has /Length but no
    // stream, such as the encryption dictionary with its key length, therefore gets no data.
    if (object.dictionary.count("/Length") != 0 && keyword < file.find("endobj", start)) {
        std::size_t data = keyword + 6;
        // Data starts after the end-of-line following "stream": two bytes when that begins with
        // '\r', otherwise one.
        data += file[data] == '\r' ? 2 : 1;
        object.stream_data = file.substr(data, std::stoul(object.dictionary["/Length"]));
    }
    return object;
}

// The object number of a reference entry, which the flattened dictionary keeps as its first number.
inline std::uint32_t reference(FlatDictionary& dictionary, const std::string& key) {
    // A missing key is inserted as empty by operator[], and std::stoul then throws.
    return static_cast<std::uint32_t>(std::stoul(dictionary[key]));
}

// Takes the map by value because operator[] inserts missing keys. /V, /R and /P must be present or
// std::stoi or std::stoll throws. The name lambda strips the leading '/'.
inline pdf_reader::EncryptionParameters encryption_parameters(FlatDictionary entries) {
    pdf_reader::EncryptionParameters parameters;
    const auto name = [](const std::string& value) { return value.empty() ? value : value.substr(1); };
    parameters.filter = name(entries["/Filter"]);
    parameters.v = std::stoi(entries["/V"]);
    parameters.r = std::stoi(entries["/R"]);
    if (entries.count("/Length") != 0) parameters.length_bits = std::stoi(entries["/Length"]);
    parameters.o = entries["/O"];
    parameters.u = entries["/U"];
    parameters.oe = entries["/OE"];
    parameters.ue = entries["/UE"];
    parameters.perms = entries["/Perms"];
    parameters.p = std::stoll(entries["/P"]);
    // Counts as true unless written exactly as false, which includes an absent entry.
    parameters.encrypt_metadata = entries["/EncryptMetadata"] != "false";
    if (entries.count("/StmF") != 0) parameters.stream_filter = name(entries["/StmF"]);
    if (entries.count("/StrF") != 0) parameters.string_filter = name(entries["/StrF"]);
    // Only /CFM and /Length under each /CF entry are read; a crypt filter's other keys are
    // ignored.
    static const std::regex crypt_filter_entry(R"(^/CF/([^/]+)/(CFM|Length)$)");
    for (const auto& [path, value] : entries) {
        std::smatch match;
        if (!std::regex_match(path, match, crypt_filter_entry)) continue;
        auto& filter = parameters.crypt_filters[match[1]];
        if (match[2] == "CFM") filter.method = name(value);
        else filter.length_bytes = std::stoi(value);
    }
    return parameters;
}

struct EncryptedFile {
    pdf_reader::EncryptionParameters parameters;
    std::string first_id;
    StoredObject title_holder;  // the Info dictionary
    StoredObject content;
    StoredObject metadata;
};

// Encrypts the plain document with `qpdf --encrypt {arguments}`; arguments
// start with the user and owner passwords, shell-quoted.
inline std::optional<EncryptedFile> encrypt_with_qpdf(const std::string& arguments) {
    // The process id plus a call counter gives every call its own directory, so repeated calls and
    // parallel test processes never share files.
    static int counter = 0;
    const auto directory = std::filesystem::path(testing::TempDir()) /
                           ("reader_security_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
    std::filesystem::create_directories(directory);
    const auto plain = directory / "plain.pdf";
    const auto encrypted = directory / "encrypted.pdf";
    std::ofstream(plain, std::ios::binary) << plain_pdf();
    // Object streams are disabled so every object stays a plain "N 0 obj" the scanner can find.
    // Streams stay uncompressed so decrypted content equals the written text.
    const std::string command = "qpdf --allow-weak-crypto --object-streams=disable --compress-streams=n --encrypt " +
                                arguments + " -- " + plain.string() + " " + encrypted.string() + " 2>&1";
    const int status = std::system(command.c_str());
    std::ifstream input(encrypted, std::ios::binary);
    const std::string file{std::istreambuf_iterator<char>(input), std::istreambuf_iterator<char>()};
    // The directory is removed before the status is checked, so nothing remains on failure either.
    std::filesystem::remove_all(directory);
    if (status != 0 || file.empty()) return std::nullopt;

    FlatDictionary trailer;
    // The dictionary after the last "trailer" keyword is used.
    std::size_t position = file.find("<<", file.rfind("trailer"));
    flatten_dictionary(file, position, "", trailer);
    EncryptedFile result;
    result.parameters = encryption_parameters(stored_object(file, reference(trailer, "/Encrypt")).dictionary);
    const std::string& ids = trailer["/ID"];
    // /ID is raw array text like "<hex> <hex>". The text between its first '<' and first '>' is
    // decoded as the first ID.
    result.first_id = hex_decoded(ids.substr(ids.find('<') + 1, ids.find('>') - ids.find('<') - 1));
    result.title_holder = stored_object(file, reference(trailer, "/Info"));
    StoredObject catalog = stored_object(file, reference(trailer, "/Root"));
    result.metadata = stored_object(file, reference(catalog.dictionary, "/Metadata"));
    StoredObject pages = stored_object(file, reference(catalog.dictionary, "/Pages"));
    // /Kids is raw array text "3 0 R"; std::stoul reads its leading number as the page's object
    // number.
    StoredObject page = stored_object(file, static_cast<std::uint32_t>(std::stoul(pages.dictionary["/Kids"])));
    result.content = stored_object(file, reference(page.dictionary, "/Contents"));
    return result;
}

}  // namespace security_tests
