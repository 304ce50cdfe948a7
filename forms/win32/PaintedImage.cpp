/*
 * Loads an image's bitmap once at construction, and copies it into the form's picture on each
 * paint, clipped to the control's box.
 */
#include "forms/win32/PaintedImage.h"

#include "forms/Image.h"
#include "forms/win32/AssetResources.h"

namespace forms::win32 {

PaintedImage::PaintedImage(const Image& image, HWND form)
    : PaintedControl(form,
                     pixelBox(image.design().Left, image.design().Top, image.design().Width,
                              image.design().Height),
                     image.design().Visible),
      bitmap_(loadBitmapAsset(image.design().Picture)) {}

PaintedImage::~PaintedImage() {
    // The bitmap belongs to this object alone; a null one is skipped here and in drawBitmap.
    if (bitmap_)
        DeleteObject(bitmap_);
}

void PaintedImage::paint(HDC dc) const {
    const RECT& place = box();
    drawBitmap(dc, bitmap_, {place.left, place.top},
               {place.right - place.left, place.bottom - place.top});
}

} // namespace forms::win32
