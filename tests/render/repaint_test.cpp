#include "render/renderer.h"

#include "fixture.h"

#include <random>

namespace {

using namespace render_test;

/// Boxes in groups, some masked, faded, glowing or flashed; each step changes one thing at random.
class Scene {
public:
    explicit Scene(std::uint32_t seed) : random_(seed) {
        for (int g = 0; g < 4; ++g) {
            auto group = std::make_shared<DisplayObject>();
            group->moveTo({pick(0, 120), pick(0, 80)});
            for (int b = 0; b < 4; ++b)
                group->addChild(fill({0, 0, pick(4, 40), pick(4, 40)}, colour()));
            root->addChild(group);
            groups_.push_back(group);
        }
        // Pictures, drawn from copies at their size on the screen.
        auto pictures = std::make_shared<DisplayObject>();
        for (int p = 0; p < 3; ++p) {
            auto picture = std::make_shared<DisplayObject>(solidPicture({0, 0, 10, 10}, colour()));
            picture->moveTo({pick(0, 150), pick(0, 100)});
            picture->setScale(pick(0.5, 3));
            pictures->addChild(picture);
        }
        root->addChild(pictures);
        groups_.push_back(pictures);
        groups_[1]->childAt(0)->setMask(groups_[1]->childAt(1));
        groups_[2]->setFilters({runtime::Glow{.colour = 0xFF00FF00, .blurX = 6, .blurY = 6}});
        groups_[3]->setFilters({runtime::Glow{.colour = 0xFFFF00FF, .blurX = 4, .blurY = 4, .inner = true}});
    }

    void change() {
        DisplayObject& group = *groups_[index(groups_.size())];
        DisplayObject& box = *group.childAt(index(group.childCount()));
        last = static_cast<int>(index(9));
        switch (last) {
        case 0:
            box.moveTo({pick(-10, 60), pick(-10, 60)});
            break;
        case 1:
            group.moveTo({pick(0, 140), pick(0, 100)});
            break;
        case 2:
            box.setVisible(!box.visible());
            break;
        case 3:
            box.setAlpha(pick(0, 1));
            break;
        case 4:
            // A picture only moves: one whose size has just changed is drawn through a transform until it has
            // a copy at that size, whose edges differ a little.
            if (std::holds_alternative<runtime::Fill>(box.content()))
                box.setContent(runtime::Fill{{0, 0, pick(4, 40), pick(4, 40)}, colour()});
            else
                box.moveTo({pick(0, 150), pick(0, 100)});
            break;
        case 5:
            group.setChildIndex(box, index(group.childCount()));
            break;
        case 6:
            box.setBrightness(pick(0, 1));
            break;
        case 7:
            box.setRotation(pick(0, 360));
            break;
        default:
            if (group.childCount() > 2 && !box.isMask() && box.mask() == nullptr)
                group.removeChild(box);
            else
                group.addChild(fill({0, 0, pick(4, 40), pick(4, 40)}, colour()));
        }
    }

    std::shared_ptr<DisplayObject> root = std::make_shared<DisplayObject>();
    int last = 0;

private:
    double pick(double low, double high) { return std::uniform_real_distribution<double>(low, high)(random_); }
    std::size_t index(std::size_t count) { return std::uniform_int_distribution<std::size_t>(0, count - 1)(random_); }
    runtime::Colour colour() { return 0xFF000000 | std::uniform_int_distribution<std::uint32_t>(0, 0xFFFFFF)(random_); }

    std::mt19937 random_;
    std::vector<std::shared_ptr<DisplayObject>> groups_;
};

TEST(Repaint, WhatIsPaintedPieceByPieceMatchesAPaintingFromScratch) {
    for (const std::uint32_t seed : {1U, 2U, 3U, 4U}) {
        Scene scene(seed);
        render::Renderer kept({200, 150});
        kept.paint(*scene.root);
        for (int step = 0; step < 150; ++step) {
            scene.change();
            kept.paint(*scene.root);
            render::Renderer fresh({200, 150});
            fresh.paint(*scene.root);
            const runtime::Bitmap a = kept.snapshot();
            const runtime::Bitmap b = fresh.snapshot();
            // Painting under a clip rounds the smoothed edges of turned boxes a few steps differently; what is left
            // behind, or missed, differs by far more.
            for (std::size_t at = 0; at < a.pixels.size(); ++at)
                ASSERT_TRUE(near(a.pixels[at], b.pixels[at], 8))
                    << "seed " << seed << ", step " << step << " (change " << scene.last << ")"
                    << ", pixel " << at % 200 << ',' << at / 200;
        }
    }
}

} // namespace
