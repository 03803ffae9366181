#pragma once

#include "ui/Image.h"

#include <QImage>

namespace tarvolix {

// The Canvas's picture as Qt sees it, sharing its pixels: valid while the picture is not drawn on.
inline QImage sharedQImage(const Image& image) {
    QImage shared(reinterpret_cast<const uchar*>(image.data()), image.width(), image.height(),
                  static_cast<qsizetype>(image.width()) * 4, QImage::Format_RGB32);
    shared.setDevicePixelRatio(image.scale());
    return shared;
}

// A copy of the picture that Qt owns.
inline QImage toQImage(const Image& image) {
    return sharedQImage(image).copy();
}

} // namespace tarvolix
