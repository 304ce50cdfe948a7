#include "forms/win32/DesignFonts.h"

#include "forms/win32/WideText.h"

#include <map>
#include <string>
#include <tuple>

namespace forms::win32 {
namespace {

using FontKey = std::tuple<std::u16string, int, int, int, bool, bool, bool>;

} // namespace

HFONT fontFromDesign(const FontDesign& design) {
    static std::map<FontKey, HFONT> fonts;
    const FontKey key{design.Name ? design.Name : u"",
                      fontPixelSize(design),
                      design.Weight,
                      design.Charset,
                      design.Italic,
                      design.Underline,
                      design.Strikethrough};
    if (const auto found = fonts.find(key); found != fonts.end())
        return found->second;
    // A design that leaves the character set at 0 takes the system's own, so that the texts
    // of the system's language have their letters; the link labels ask for 204 by name.
    const BYTE charset = design.Charset == 0 ? DEFAULT_CHARSET : BYTE(design.Charset);
    // A negative height asks for the character height, as the designer's point size means.
    HFONT const font =
        CreateFontW(-fontPixelSize(design), 0, 0, 0, design.Weight, design.Italic, design.Underline,
                    design.Strikethrough, charset, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                    DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, wide(design.Name));
    fonts.emplace(key, font);
    return font;
}

} // namespace forms::win32
