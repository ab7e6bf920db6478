/*
 * Assembles the functions and objects that connect the puppet to the app's real code. One renderer
 * is created for the given screen size and shared by the imaging service and the paint function.
 * Both hold it by shared pointer, so it lives on after the assembling function returns.
 */
#include "puppet/app_parts.h"

#include "app/classes.h"
#include "app/package_folder.h"
#include "package/folder_package.h"
#include "render/imaging.h"
#include "render/qt_bitmap.h"
#include "render/renderer.h"

namespace puppet {

namespace {

/// Writes the bitmap as a PNG file; false when it cannot.
bool writePng(const runtime::Bitmap& bitmap, const std::filesystem::path& file) {
    return render::imageOver(bitmap).save(QString::fromStdString(file.string()), "PNG");
}

/// Draws with the renderer's pictures, so it keeps the renderer.
struct RendererImaging : render::QtImaging {
    // The base is initialised before the member, so the pictures are taken while the parameter
    // still holds the renderer; only then is it moved away.
    explicit RendererImaging(std::shared_ptr<render::Renderer> renderer)
        : QtImaging(renderer->pictures()), renderer(std::move(renderer)) {}
    std::shared_ptr<render::Renderer> renderer;
};

} // namespace

AppParts appParts(runtime::Size screen) {
    auto renderer = std::make_shared<render::Renderer>(screen);
    return {
        .classes = app::appClasses,
        .package =
            [](const std::filesystem::path& folder, DeferredPackage::Post post) {
                return std::make_shared<package::FolderPackage>(folder, std::move(post));
            },
        .imaging = std::make_shared<RendererImaging>(renderer),
        .paint =
            [renderer](const runtime::Stage& stage) {
                // The snapshot has to follow the paint to show the stage just given.
                renderer->paint(stage);
                return renderer->snapshot();
            },
        .writePng = writePng,
        .launcherMovie = app::launcherMovie,
    };
}

} // namespace puppet
