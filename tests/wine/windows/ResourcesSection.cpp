// Kelmoran's program file resources, linked from the resource script into a 32-bit program
// file and into Kelmoran.exe, and read back through the Windows API: the icon group and its icons
// against the bytes of the application icon, the version block's keys, values and fixed
// versions, and Kelmoran.exe's pictures and link cursor against their files.
#include "Sections.h"
#include "TextFile.h"

#include "forms/win32/AssetResourceIds.h"

#include <windows.h>

#include <cstdint>
#include <cstring>
#include <map>

namespace {

// Reads a little-endian 16-bit number. Beyond the end it gives 0, so a missing or short resource
// shows up as a wrong number in a check, and the key loop in versionNode finds an end even in a
// cut-off block.
std::uint16_t word(const std::string& bytes, std::size_t at) {
    if (at + 2 > bytes.size())
        return 0;
    return std::uint16_t(std::uint8_t(bytes[at]) | std::uint8_t(bytes[at + 1]) << 8);
}

// The low half comes first: bytes BD 04 EF FE give 0xFEEF04BD.
std::uint32_t dword(const std::string& bytes, std::size_t at) {
    return word(bytes, at) | std::uint32_t(word(bytes, at + 2)) << 16;
}

// Copies the resource's bytes out of the module, so the result stays valid after FreeLibrary. A
// resource that is not found gives an empty string, which the comparisons then report.
std::string resource(HMODULE module, LPCSTR type, WORD number) {
    HRSRC const found = FindResourceA(module, MAKEINTRESOURCEA(number), type);
    if (!found)
        return {};
    HGLOBAL const loaded = LoadResource(module, found);
    const void* data = loaded ? LockResource(loaded) : nullptr;
    return data ? std::string(static_cast<const char*>(data), SizeofResource(module, found))
                : std::string();
}

// Called by EnumResourceNamesA once for each resource; `into` carries the address of the string
// that resourceNames collects in. A name may be a number in place of a pointer, so it must pass
// IS_INTRESOURCE before it is read as text. Returning TRUE keeps the enumeration going.
BOOL CALLBACK collectNumber(HMODULE, LPCSTR, LPSTR name, LONG_PTR into) {
    auto& names = *reinterpret_cast<std::string*>(into);
    names += (names.empty() ? "" : ",") +
             (IS_INTRESOURCE(name) ? std::to_string(reinterpret_cast<std::uintptr_t>(name))
                                   : std::string(name));
    return TRUE;
}

// Every resource of the type, by its number (or name), in the module's order.
std::string resourceNames(HMODULE module, LPCSTR type) {
    // Stays empty when the module has no resource of the type, as the callback is then not called.
    std::string names;
    EnumResourceNamesA(module, type, collectNumber, reinterpret_cast<LONG_PTR>(&names));
    return names;
}

// Compares the group and its icons with `icon`, the bytes of the whole icon file, and then has the
// system choose and build each icon, so that both the stored bytes and their use are covered.
void checkIcons(Checks& checks, HMODULE module, const std::string& icon) {
    checks.expectEqual("icon: the program file holds one icon group, number 1",
                       resourceNames(module, MAKEINTRESOURCEA(14)), "1");
    checks.expectEqual("icon: the program file holds icons 30001 and 30002 only",
                       resourceNames(module, MAKEINTRESOURCEA(3)), "30001,30002");

    const std::string group = resource(module, MAKEINTRESOURCEA(14), 1);
    // The group: reserved, type 1 (icon), the number of icons, then 14 bytes an icon; the icon
    // file: the same header, then 16 bytes an image, with its offset in the file where the group
    // has the resource number.
    checks.expectEqual("icon: group header",
                       std::to_string(word(group, 0)) + "," + std::to_string(word(group, 2)) + "," +
                           std::to_string(word(group, 4)),
                       "0,1,2");
    checks.expectEqual("icon: the icon file holds two images", word(icon, 4), 2);
    // In the order of the images in the icon file, since one index serves both the group and the
    // file.
    const struct {
        WORD number;
        int size;
    } expected[] = {{30001, 16}, {30002, 32}};
    for (std::size_t i = 0; i < 2; ++i) {
        // The second icon's entry starts at 6 + 14 = 20 in the group and at 6 + 16 = 22 in the
        // file.
        const std::size_t entry = 6 + 14 * i;
        const std::size_t image = 6 + 16 * i;
        const std::string name = "icon " + std::to_string(expected[i].number);
        checks.expectEqual(name + ": its entry in group 1", word(group, entry + 12),
                           expected[i].number);
        checks.expectEqual(name + ": width", std::uint8_t(group[entry]), expected[i].size);
        checks.expectEqual(name + ": height", std::uint8_t(group[entry + 1]), expected[i].size);
        // The two kinds of entry agree in their first 12 bytes and part only after them, where the
        // group has a two-byte number and the file a four-byte offset.
        checks.expect(group.compare(entry, 12, icon, image, 12) == 0,
                      name + ": colours, planes, bits and size as in the icon file");
        const std::string bytes = resource(module, MAKEINTRESOURCEA(3), expected[i].number);
        // The file's entry holds the image's byte count at 8 and its offset at 12, which substr
        // takes in the opposite order.
        checks.expect(bytes == icon.substr(dword(icon, image + 12), dword(icon, image + 8)),
                      name + ": the bytes of the application icon's image",
                      std::to_string(bytes.size()) + " bytes");

        // The system's own choice from the group, and the icon it makes of the image.
        checks.expectEqual(
            name + ": the system picks it for its size",
            LookupIconIdFromDirectoryEx(reinterpret_cast<BYTE*>(const_cast<char*>(group.data())),
                                        TRUE, expected[i].size, expected[i].size, LR_DEFAULTCOLOR),
            expected[i].number);
        // TRUE asks for an icon rather than a cursor, and 0x00030000 is the format version that
        // the function expects.
        HICON const made = CreateIconFromResourceEx(
            reinterpret_cast<BYTE*>(const_cast<char*>(bytes.data())), DWORD(bytes.size()), TRUE,
            0x00030000, expected[i].size, expected[i].size, LR_DEFAULTCOLOR);
        // Zeroed so that the clean-up below sees null bitmaps when no icon was made or GetIconInfo
        // failed.
        ICONINFO info{};
        BITMAP colour{};
        const bool usable = made && GetIconInfo(made, &info) && info.hbmColor &&
                            GetObjectA(info.hbmColor, sizeof colour, &colour);
        checks.expect(usable && colour.bmWidth == expected[i].size &&
                          colour.bmHeight == expected[i].size,
                      name + ": the system makes an icon of it, " +
                          std::to_string(expected[i].size) + " pixels square");
        // GetIconInfo hands out new bitmaps that belong to the caller; destroying the icon does
        // not free them.
        if (info.hbmColor)
            DeleteObject(info.hbmColor);
        if (info.hbmMask)
            DeleteObject(info.hbmMask);
        if (made)
            DestroyIcon(made);
    }
}

// The keys of the one string table of a version block, read off the block itself: its nodes are
// a length, a value length, a type and a UTF-16 key, each part aligned to four bytes.
struct VersionNode {
    std::string key;
    // Offsets from the start of the block. `end` is exclusive and leaves out the padding before
    // the next node; `children` is the aligned place after the node's value.
    std::size_t start = 0, end = 0, children = 0;
};

// Reads the node at `at`. For the root, with a key of 15 characters and a binary value of 52
// bytes, the key's NUL is at 6 + 30 = 36, the value starts at 40 and the children at 92.
VersionNode versionNode(const std::string& block, std::size_t at) {
    VersionNode node;
    node.start = at;
    node.end = at + word(block, at);
    const std::uint16_t valueLength = word(block, at + 2);
    // The value length counts UTF-16 units for a text and bytes for binary data, hence the
    // doubling below.
    const bool text = word(block, at + 4) == 1;
    std::size_t position = at + 6;
    for (std::uint16_t unit; (unit = word(block, position)) != 0 && position < node.end;
         position += 2)
        node.key += char(unit < 0x80 ? unit : '?');
    // Steps over the key's NUL, two bytes, and rounds up to the next multiple of four.
    position = (position + 2 + 3) & ~std::size_t(3);
    node.children = (position + (text ? 2 * valueLength : valueLength) + 3) & ~std::size_t(3);
    return node;
}

// Lists the direct children only, in stored order; a caller goes deeper by passing a child back
// in.
std::vector<VersionNode> childrenOf(const std::string& block, const VersionNode& parent) {
    std::vector<VersionNode> children;
    // A node needs its six header bytes within both the parent and the block.
    for (std::size_t at = parent.children; at + 6 <= parent.end && at + 6 <= block.size();) {
        const VersionNode child = versionNode(block, at);
        // A node of length zero would leave `at` where it is and the loop would not end.
        if (child.end <= at)
            break;
        children.push_back(child);
        // Siblings start on a multiple of four: after an end at 94 the next one is at 96.
        at = (child.end + 3) & ~std::size_t(3);
    }
    return children;
}

// Reads the block in two ways. VerQueryValueA finds values by a known path but cannot list what is
// there, so the check that no other table or key exists walks the nodes with childrenOf.
void checkVersion(Checks& checks, const std::string& program) {
    DWORD ignored = 0;
    const DWORD size = GetFileVersionInfoSizeA(program.c_str(), &ignored);
    std::string block(size, '\0');
    if (!checks.expect(size > 0 && GetFileVersionInfoA(program.c_str(), 0, size, block.data()),
                       "version: the program file has a version block"))
        return;

    // The queries below set this to a place inside `block`, which must therefore stay alive and
    // unchanged while the results are read.
    void* value = nullptr;
    UINT length = 0;
    if (checks.expect(VerQueryValueA(block.data(), "\\", &value, &length) &&
                          length >= sizeof(VS_FIXEDFILEINFO),
                      "version: fixed versions")) {
        const auto& fixed = *static_cast<const VS_FIXEDFILEINFO*>(value);
        checks.expectEqual("version: signature", fixed.dwSignature, 0xFEEF04BD);
        checks.expectEqual("version: file version 1.0.0.0",
                           std::to_string(HIWORD(fixed.dwFileVersionMS)) + "." +
                               std::to_string(LOWORD(fixed.dwFileVersionMS)) + "." +
                               std::to_string(HIWORD(fixed.dwFileVersionLS)) + "." +
                               std::to_string(LOWORD(fixed.dwFileVersionLS)),
                           "1.0.0.0");
        checks.expectEqual("version: product version 1.0.0.0",
                           std::to_string(HIWORD(fixed.dwProductVersionMS)) + "." +
                               std::to_string(LOWORD(fixed.dwProductVersionMS)) + "." +
                               std::to_string(HIWORD(fixed.dwProductVersionLS)) + "." +
                               std::to_string(LOWORD(fixed.dwProductVersionLS)),
                           "1.0.0.0");
    }
    // Four bytes are one pair of language and code page; a second translation would make it eight.
    // In hexadecimal 1033 and 1200 are 0409 and 04B0, which together form the string table's key
    // below.
    if (checks.expect(VerQueryValueA(block.data(), "\\VarFileInfo\\Translation", &value, &length) &&
                          length == 4,
                      "version: one translation")) {
        const auto* translation = static_cast<const WORD*>(value);
        checks.expectEqual("version: translation U.S. English, Unicode",
                           std::to_string(translation[0]) + "," + std::to_string(translation[1]),
                           "1033,1200");
    }

    // Exactly one string table, 040904B0, and in it exactly these six keys.
    std::string tables, keys;
    // The root node starts at 0; tables lie two levels below it and their keys three. Children
    // with another key, such as VarFileInfo, are passed over.
    for (const VersionNode& part : childrenOf(block, versionNode(block, 0)))
        if (part.key == "StringFileInfo")
            for (const VersionNode& table : childrenOf(block, part)) {
                tables += (tables.empty() ? "" : ",") + table.key;
                for (const VersionNode& key : childrenOf(block, table))
                    keys += (keys.empty() ? "" : ",") + key.key;
            }
    checks.expectEqual("version: one string table, 040904B0", tables, "040904B0");
    checks.expectEqual("version: the string table's keys, and no other", keys,
                       "CompanyName,ProductName,FileVersion,ProductVersion,InternalName,"
                       "OriginalFilename");

    // The map is walked in alphabetical order, which does not matter here as each value is looked
    // up by its path.
    const std::map<std::string, std::string> expected = {
        {"CompanyName", "Company"},   {"ProductName", "Kelmoran"},
        {"FileVersion", "1.00"},      {"ProductVersion", "1.00"},
        {"InternalName", "Kelmoran"}, {"OriginalFilename", "Kelmoran.exe"},
    };
    for (const auto& [key, text] : expected) {
        const std::string path = "\\StringFileInfo\\040904B0\\" + key;
        // Starts as null for each key, so a failed query reads as "(none)" and not as the text
        // found before.
        char* found = nullptr;
        const bool read =
            VerQueryValueA(block.data(), path.c_str(), reinterpret_cast<void**>(&found), &length);
        checks.expectEqual("version: " + key, read && found ? std::string(found) : "(none)", text);
    }
}

// Each picture is a bitmap resource holding its file's bytes after the file header, so the
// forms draw exactly the committed pictures, at their sizes.
void checkPictures(Checks& checks, HMODULE module, const std::string& assets) {
    const struct {
        WORD number;
        const char* file;
        int width, height;
    } pictures[] = {
        {KELMORAN_BITMAP_TRANSM0, "transm0.bmp", 382, 265},
        {KELMORAN_BITMAP_TRANSM1, "transm1.bmp", 382, 265},
        {KELMORAN_BITMAP_MASYA0, "masya0.bmp", 170, 135},
        {KELMORAN_BITMAP_MASYA1, "masya1.bmp", 170, 135},
        {KELMORAN_BITMAP_HELP, "help.bmp", 344, 184},
        {KELMORAN_BITMAP_ABOUT, "about.bmp", 381, 226},
    };
    for (const auto& picture : pictures) {
        const std::string name = std::string("picture ") + picture.file;
        const std::string bytes = resource(module, MAKEINTRESOURCEA(2), picture.number);
        const std::string file = text_file::contents(assets + "\\" + picture.file);
        // The resource starts at the info header, with the width at 4, the height at 8 and the
        // depth at 14.
        checks.expectEqual(name + ": size and depth",
                           std::to_string(dword(bytes, 4)) + "x" + std::to_string(dword(bytes, 8)) +
                               "x" + std::to_string(word(bytes, 14)),
                           std::to_string(picture.width) + "x" + std::to_string(picture.height) +
                               "x24");
        // The file header is 14 bytes long. The length is tested first because substr throws when
        // its start lies beyond the end of the string.
        checks.expect(file.size() > 14 && bytes == file.substr(14),
                      name + ": the bytes of the picture file", std::to_string(bytes.size()));
    }
}

// The link cursor: one cursor group of one 32 x 32 image whose hot spot is the file's 12, 1.
void checkCursor(Checks& checks, HMODULE module) {
    // Follows the group to its image: the group gives the number under which the cursor itself is
    // stored, and the system then builds a cursor from those bytes.
    const std::string group = resource(module, MAKEINTRESOURCEA(12), KELMORAN_CURSOR_LINK);
    checks.expectEqual("cursor: a group of one cursor",
                       std::to_string(word(group, 2)) + "," + std::to_string(word(group, 4)),
                       "2,1");
    // The group's entry: width, height (twice the image's, for the mask), planes, bits, bytes
    // and the number of the cursor resource.
    checks.expectEqual("cursor: 32 x 32",
                       std::to_string(word(group, 6)) + "x" + std::to_string(word(group, 8) / 2),
                       "32x32");
    // The entry follows the 6-byte group header and has the number at its offset 12, so at 18 in
    // the group.
    std::string image = resource(module, MAKEINTRESOURCEA(1), word(group, 6 + 12));
    // A cursor resource puts the hot spot, two 16-bit numbers, before the image.
    checks.expectEqual("cursor: hot spot in the resource",
                       std::to_string(word(image, 0)) + "," + std::to_string(word(image, 2)),
                       "12,1");
    // Needs more than the four bytes of the hot spot; FALSE tells the system to expect a cursor,
    // which begins with them.
    HICON const made =
        image.size() > 4
            ? CreateIconFromResourceEx(reinterpret_cast<BYTE*>(image.data()), DWORD(image.size()),
                                       FALSE, 0x00030000, 32, 32, 0)
            : nullptr;
    ICONINFO info{};
    const bool read = made && GetIconInfo(made, &info);
    checks.expect(read && !info.fIcon && info.xHotspot == 12 && info.yHotspot == 1,
                  "cursor: the system makes a cursor of it with hot spot 12,1");
    // A black-and-white cursor has no colour bitmap, so this may be null even after success.
    if (info.hbmColor)
        DeleteObject(info.hbmColor);
    if (info.hbmMask)
        DeleteObject(info.hbmMask);
    if (made)
        DestroyCursor(made);
}

} // namespace

// Arguments: the program file carrying the resources, the application icon file, Kelmoran.exe
// and the folder of the picture files.
void runResourcesSection(Checks& checks, const std::vector<std::string>& arguments) {
    if (!checks.expect(arguments.size() == 4,
                       "resources: program files, icon and picture folder given"))
        return;
    const std::string icon = text_file::contents(arguments[1]);
    checks.expect(!icon.empty(), "resources: the application icon read");

    // Both program files must carry the same icons and version block; the pictures and the link
    // cursor are looked for only in the second.
    for (const std::string& program : {arguments[0], arguments[2]}) {
        // Loading as a data file maps the program without running any of its code.
        HMODULE const module = LoadLibraryExA(program.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
        if (checks.expect(module != nullptr, "resources: " + program + " loads as data")) {
            checkIcons(checks, module, icon);
            if (program == arguments[2]) {
                checkPictures(checks, module, arguments[3]);
                checkCursor(checks, module);
            }
            FreeLibrary(module);
        }
        // Stands outside the test above because it reads the file by its path and needs no module,
        // so it also reports when loading failed.
        checkVersion(checks, program);
    }
}
