#pragma once

#include "salon_template/shell.h"

#include <string>

namespace salon {

/// The finished picture of a salon, printed or saved as the player asks. Neither reports anything back.
struct FinalPicture {
    static constexpr runtime::Size savedSize{800, 480};
    static constexpr int jpegQuality = 100;

    /// Prints the picture from its origin in page-high bands, at its own scale, or at the page's width when it is
    /// wider; it is back at its own size before anything is drawn again. Nothing happens when the dialog is declined.
    static void print(runtime::DisplayObject& picture);
    /// Offers an 800 by 480 JPEG of the picture, drawn in its own units over white, under the file name.
    static void save(const runtime::DisplayObject& picture, const std::string& fileName);
};

/// The final page's buttons: `replayBut` plays again from the title, `printBut` prints the finished picture and
/// `saveBut` saves it. Each press plays the button sound.
class FinalButtons {
public:
    struct Values {
        /// The part that is the finished picture.
        std::string_view picture;
        std::string fileName;
        /// Whether a button keeps its children live, so that a press on one names the child.
        bool childrenLive = false;
    };

    FinalButtons(Shell& shell, Values values) : shell_(shell), values_(std::move(values)) {}

    /// Makes the three buttons and hears their presses, at every entry of the final page.
    void arm();

    void playbutbtn3(runtime::Event& event);
    void printFunc(runtime::Event& event);
    void onSavePictureButtonClicked(runtime::Event& event);

private:
    Shell& shell_;
    Values values_;
};

} // namespace salon
