/*
 * Prints or saves a finished picture and connects the final page's three buttons to that work.
 * Printing may shrink the picture for a while to measure the page bands, draws a bitmap for each
 * band and then sends the job. Saving draws one bitmap, encodes it and hands the bytes to the save
 * dialog. The buttons look the picture up through the shell at the press, so it must be on the
 * screen then.
 */
#include "salon_template/final_picture.h"

#include "runtime/movie.h"
#include "salon_template/sounds.h"

#include <cmath>

namespace salon {
namespace {

/// Pages are drawn at twice the page's points, so that print is as sharp as the screen.
constexpr double pagePixelsPerPoint = 2;

/// Restores the picture's scales however the print ends.
class KeepScale {
public:
    explicit KeepScale(runtime::DisplayObject& picture)
        : picture_(picture), scaleX_(picture.scaleX()), scaleY_(picture.scaleY()) {}
    // A copy would put the scales back a second time, at its own end.
    KeepScale(const KeepScale&) = delete;
    KeepScale& operator=(const KeepScale&) = delete;
    ~KeepScale() {
        picture_.setScaleX(scaleX_);
        picture_.setScaleY(scaleY_);
    }

private:
    runtime::DisplayObject& picture_;
    double scaleX_;
    double scaleY_;
};

} // namespace

// Take a picture 800 wide and 1500 high at scale 1, on a page of 600 by 750. The fit is 0.75, a
// band covers 800 by 1000 of the picture's own units, and 1500 * 0.75 / 750 = 1.5 gives two pages.
void FinalPicture::print(runtime::DisplayObject& picture) {
    runtime::Movie& movie = *picture.movie();
    const std::unique_ptr<runtime::PrintJob> job = movie.services().printer->start();
    if (!job)
        return;
    // Made only once there is a job, and before the first change of scale, so that it records the
    // scales to return to.
    const KeepScale restore(picture);
    const runtime::Size page = job->pageSize();
    const runtime::Rect own = picture.bounds(picture);
    if (own.width * picture.scaleX() > page.width) {
        const double fit = page.width / own.width;
        picture.setScaleX(fit);
        picture.setScaleY(fit);
    }
    // The band is measured in the picture's own units, so this must follow the fit above.
    const double bandWidth = page.width / picture.scaleX();
    const double bandHeight = page.height / picture.scaleY();
    // The small subtraction keeps a rounding error from adding a page when the height is a whole
    // number of pages. A picture without height still gets one page.
    const int pages = std::max(1, static_cast<int>(std::ceil(own.height * picture.scaleY() / page.height - 1e-9)));
    const runtime::Size pixels{static_cast<int>(page.width * pagePixelsPerPoint),
                               static_cast<int>(page.height * pagePixelsPerPoint)};
    for (int index = 0; index < pages; ++index) {
        // The shift comes first because it is in the picture's units: in the example, page two
        // moves up by 1000 and is then scaled by 1200 / 800 = 1.5 to the bitmap.
        const runtime::Matrix toPage =
            runtime::Matrix::translation({0, -index * bandHeight})
                .then(runtime::Matrix::scaling(pixels.width / bandWidth, pixels.height / bandHeight));
        job->addPage(movie.draw(picture, toPage, pixels, runtime::white));
    }
    job->send();
}

void FinalPicture::save(const runtime::DisplayObject& picture, const std::string& fileName) {
    runtime::Movie& movie = *picture.movie();
    const runtime::Bitmap bitmap = movie.draw(picture, runtime::Matrix{}, savedSize, runtime::white);
    const runtime::Bytes jpeg = movie.services().imaging->encodeJpeg(bitmap, jpegQuality);
    // An empty result from the encoder ends the save without a dialog.
    if (!jpeg.empty())
        movie.services().saveDialog->save(jpeg, fileName);
}

void FinalButtons::arm() {
    const std::pair<const char*, void (FinalButtons::*)(runtime::Event&)> buttons[] = {
        {"replayBut", &FinalButtons::playbutbtn3},
        {"printBut", &FinalButtons::printFunc},
        {"saveBut", &FinalButtons::onSavePictureButtonClicked}};
    for (const auto& [button, clicked] : buttons) {
        auto& control = shell_.part(button);
        if (values_.childrenLive) {
            control.setButtonMode(true);
            shell_.hoverGrow(control);
        } else {
            shell_.armButton(control);
        }
        control.on(runtime::EventType::click, runtime::Handler(this, clicked));
    }
}

void FinalButtons::playbutbtn3(runtime::Event& /*event*/) {
    shell_.board().play(sounds::rollsound1);
    shell_.go("startPage");
}

void FinalButtons::printFunc(runtime::Event& /*event*/) {
    shell_.board().play(sounds::rollsound1);
    FinalPicture::print(shell_.part(values_.picture));
}

void FinalButtons::onSavePictureButtonClicked(runtime::Event& /*event*/) {
    shell_.board().play(sounds::rollsound1);
    FinalPicture::save(shell_.part(values_.picture), values_.fileName);
}

} // namespace salon
