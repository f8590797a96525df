/*
 * Ties a texture to its decoded image and size, and tells the renderer of changes through a
 * version counter and of its end through one hook shared by all textures.
 */
#include "engine/scene/Texture.h"

#include "engine/base/Log.h"
#include "engine/scene/Stage.h"

namespace engine {

namespace {
Texture2D::DestroyHook s_destroyHook = nullptr;
}

Texture2D::~Texture2D() {
    // Runs before the members are destroyed, so the hook can still read the texture.
    if (s_destroyHook) s_destroyHook(this);
}

void Texture2D::setDestroyHook(DestroyHook hook) { s_destroyHook = hook; }

Texture2D* Texture2D::createWithImage(Image* image) {
    return createWith<Texture2D>(&Texture2D::initWithImage, image);
}

bool Texture2D::initWithImage(Image* image) {
    // Refusing empty images keeps both dimensions above zero in an initialised texture.
    if (!image || image->getWidth() <= 0 || image->getHeight() <= 0) return false;
    _image.reset(image);
    _pixelsWide = image->getWidth();
    _pixelsHigh = image->getHeight();
    return true;
}

void Texture2D::premultiplyPixels() const {
    if (_image) _image->premultiplyAlpha();
}

void Texture2D::releasePixels() const {
    if (_image) _image->releasePixels();
}

Size Texture2D::getContentSize() const {
    float factor = Stage::measures().contentScaleFactor;
    return getContentSizeInPixels() / factor;
}

void Texture2D::setTexParameters(Filter filter, Wrap wrap) {
    // Setting the current values again leaves the version alone, so nothing is re-applied.
    if (filter == _filter && wrap == _wrap) return;
    _filter = filter;
    _wrap = wrap;
    ++_parameterVersion;
}

}  // namespace engine
