#include "forms/win32/AssetResources.h"

#include "forms/win32/AssetResourceIds.h"

#include <cstring>

namespace forms::win32 {
namespace {

struct AssetResource {
    const char* name;
    int number;
};

// Every asset that a design names, with its resource number (the resource script uses the same
// numbers, from AssetResourceIds.h).
constexpr AssetResource assetResources[] = {
    {"transm0.bmp", KELMORAN_BITMAP_TRANSM0}, {"transm1.bmp", KELMORAN_BITMAP_TRANSM1},
    {"masya0.bmp", KELMORAN_BITMAP_MASYA0},   {"masya1.bmp", KELMORAN_BITMAP_MASYA1},
    {"help.bmp", KELMORAN_BITMAP_HELP},       {"about.bmp", KELMORAN_BITMAP_ABOUT},
    {"link.cur", KELMORAN_CURSOR_LINK},       {"kelmoran.ico", KELMORAN_ICON_GROUP},
};

const wchar_t* resourceName(const char* asset) {
    if (asset)
        for (const AssetResource& entry : assetResources)
            if (std::strcmp(entry.name, asset) == 0)
                return MAKEINTRESOURCEW(entry.number);
    return nullptr;
}

} // namespace

HBITMAP loadBitmapAsset(const char* name) {
    const wchar_t* resource = resourceName(name);
    if (!resource)
        return nullptr;
    return static_cast<HBITMAP>(
        LoadImageW(GetModuleHandleW(nullptr), resource, IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
}

HCURSOR loadCursorAsset(const char* name) {
    const wchar_t* resource = resourceName(name);
    // A cursor resource keeps the hot spot of the cursor file.
    return resource ? LoadCursorW(GetModuleHandleW(nullptr), resource) : nullptr;
}

HICON loadIconAsset(const char* name, int size) {
    const wchar_t* resource = resourceName(name);
    if (!resource)
        return nullptr;
    return static_cast<HICON>(
        LoadImageW(GetModuleHandleW(nullptr), resource, IMAGE_ICON, size, size, LR_SHARED));
}

} // namespace forms::win32
