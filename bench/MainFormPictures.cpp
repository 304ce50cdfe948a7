#include "MainFormPictures.h"
#include "forms/qt/QtAccess.h"

#include "demonstration/frmMain.h"
#include "forms/qt/QtUnits.h"

MainWindowPictures mainWindowPictures(const frmMain& form) {
    const auto pair = [](const forms::Image& zero, const forms::Image& one) {
        return PlacedPair{forms::qt::widgetOf(zero), forms::qt::assetPath(zero.design().Picture),
                          forms::qt::assetPath(one.design().Picture)};
    };
    return MainWindowPictures(*forms::qt::windowOf(form), *forms::qt::clientAreaOf(form),
                              pair(form.imgTransm0, form.imgTransm1),
                              pair(form.imgMasya0, form.imgMasya1));
}
