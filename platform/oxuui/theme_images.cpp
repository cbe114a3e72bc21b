#include "platform/oxuui/theme_images.h"

namespace oxuui::utility {

ThemeImage::ThemeImage(std::shared_ptr<const ImageIO::SVGDocument> vector)
    : vector_(std::move(vector)) {}

ThemeImage::ThemeImage(ImageIO::ImageRef raster) : raster_(std::move(raster)) {}

int ThemeImage::Width() const {
    return vector_ ? vector_->Width() : raster_->Width();
}

int ThemeImage::Height() const {
    return vector_ ? vector_->Height() : raster_->Height();
}

void ThemeImage::Draw(CG::BitmapContext& context, double x, double y, double opacity) const {
    if (vector_) {
        context.DrawSVG(*vector_, x, y, Width(), Height(), opacity);
    } else {
        context.DrawImage(*raster_, x, y, Width(), Height(), opacity);
    }
}

ThemeImageRef PentraceImageResourceCache::Find(const std::string& key) const {
    std::lock_guard lock(mutex_);
    auto it = images_.find(key);
    return it == images_.end() ? nullptr : it->second;
}

void PentraceImageResourceCache::Insert(const std::string& key, ThemeImageRef image) {
    std::lock_guard lock(mutex_);
    images_.emplace(key, std::move(image));
}

size_t PentraceImageResourceCache::Size() const {
    std::lock_guard lock(mutex_);
    return images_.size();
}

ImageProvider::ImageProvider(const OS_ResourceManager* resources, pentrace::DrawSupplier*,
                             PentraceImageResourceCache* cache)
    : resources_(resources), cache_(cache) {}

ThemeImageRef ImageProvider::GetThemeImage(const std::string& name, pentrace::DrawSupplier*,
                                           uint32_t) const {
    if (name.empty() || name.find('/') != std::string::npos || !resources_) return nullptr;
    if (cache_) {
        if (ThemeImageRef cached = cache_->Find(name)) return cached;
    }
    ThemeImageRef image = Load(name);
    if (image && cache_) cache_->Insert(name, image);
    return image;
}

ThemeImageRef ImageProvider::Load(const std::string& name) const {
    if (const std::string svg = resources_->FindResource("theme/" + name + ".svg"); !svg.empty()) {
        if (auto document = ImageIO::SVGDocument::Load(svg))
            return std::make_shared<const ThemeImage>(std::move(document));
    }
    if (const std::string png = resources_->FindResource("theme/" + name + ".png"); !png.empty()) {
        if (auto raster = ImageIO::DecodeImageFile(png))
            return std::make_shared<const ThemeImage>(std::move(raster));
    }
    return nullptr;
}

}  // namespace oxuui::utility
