#pragma once
// A texture made from a decoded picture (usable without GL).

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/scene/Image.h"

namespace engine {

class Texture2D : public Ref {
public:
    enum class Filter { Nearest, Linear };
    enum class Wrap { Clamp, Repeat };

    Texture2D() = default;
    ~Texture2D() override;
    static Texture2D* createWithImage(Image* image);
    bool initWithImage(Image* image);

    int getPixelsWide() const { return _pixelsWide; }
    int getPixelsHigh() const { return _pixelsHigh; }
    // Pixels divided by the content scale factor.
    Size getContentSize() const;
    Size getContentSizeInPixels() const { return Size(float(_pixelsWide), float(_pixelsHigh)); }

    // Shared by every user of the texture.
    void setTexParameters(Filter filter, Wrap wrap);
    Filter getFilter() const { return _filter; }
    Wrap getWrap() const { return _wrap; }
    // Bumped on every parameter change so the renderer can re-apply them.
    unsigned getParameterVersion() const { return _parameterVersion; }

    const Image* getImage() const { return _image.get(); }
    // For the renderer that may free them: premultiplied in place, then
    // freed once it holds its own copy.
    void premultiplyPixels() const;
    void releasePixels() const;

    // The renderer keeps the uploaded copies and hears of each texture's end
    // so it can free its copy.
    using DestroyHook = void (*)(const Texture2D* texture);
    static void setDestroyHook(DestroyHook hook);

private:
    RefPtr<Image> _image;
    int _pixelsWide = 0;
    int _pixelsHigh = 0;
    Filter _filter = Filter::Linear;
    Wrap _wrap = Wrap::Clamp;
    unsigned _parameterVersion = 0;
};

}  // namespace engine
