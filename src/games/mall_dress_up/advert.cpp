/*
 * Asks the portal once per run whether there is a picture to show, shows it for a while, then
 * moves the timeline to its next frame. The reply and the time limit both end in
 * handleLoadComplete, where waiting_ lets the first through and turns the second away. From there
 * control goes straight to startGame, or through the picture and handleTimeComplete to the same
 * place. The delayed callbacks test their reference first, as the screen may be gone when they
 * run.
 */
#include "mall_dress_up/advert.h"

#include "mall_dress_up/timeline.h"

#include "runtime/movie.h"

#include <algorithm>

namespace mall_dress_up {
namespace {

using runtime::EventType;
using runtime::Handler;

constexpr runtime::Point picturePlace{260, 160};

/// The text after a field's first "=", up to a second one.
std::optional<std::string_view> valueOf(std::string_view field) {
    // "show=yes=1" gives "yes", "show=" gives an empty text, and "show" gives nothing.
    const auto equals = field.find('=');
    if (equals == std::string_view::npos)
        return std::nullopt;
    const std::string_view value = field.substr(equals + 1);
    return value.substr(0, value.find('='));
}

/// A path below the portal's site root, and nothing that could lead off it.
bool onThePortal(std::string_view path) {
    // With no ':', '?', '%' or backslash in the set, a path can bring neither a scheme, nor a
    // query, nor an escaped character.
    const auto allowed = [](char each) {
        return (each >= 'a' && each <= 'z') || (each >= 'A' && each <= 'Z') || (each >= '0' && each <= '9') ||
               each == '/' || each == '.' || each == '_' || each == '-';
    };
    return !path.empty() && path.front() != '/' && std::ranges::all_of(path, allowed) &&
           path.find("..") == std::string_view::npos && path.find("//") == std::string_view::npos;
}

} // namespace

std::optional<std::string> advertPicture(std::string_view reply) {
    if (reply.size() > AdsScreen::largestReply)
        return std::nullopt;
    std::vector<std::string_view> fields;
    // The bound is inclusive so that an empty last field still counts: "a&" gives "a" and "". In
    // "ok=1&show=yes&pic=a/b.jpg" the fields start at 0, 5 and 14, and the result is "a/b.jpg".
    for (std::size_t from = 0; from <= reply.size();) {
        const std::size_t to = std::min(reply.find('&', from), reply.size());
        fields.push_back(reply.substr(from, to - from));
        from = to + 1;
    }
    // An empty optional compares unequal to "yes", so a second field without "=" is refused too.
    if (fields.size() < 3 || valueOf(fields[1]) != "yes")
        return std::nullopt;
    const auto path = valueOf(fields[2]);
    if (!path || !onThePortal(*path))
        return std::nullopt;
    return std::string(*path);
}

void AdsScreen::setUp() {
    if (stage() != nullptr) {
        init();
        return;
    }
    // Off the stage, the start waits for this clip's own arrival; the target test leaves out
    // events that concern another object, and the two flags keep a running advert from being
    // started again.
    on(EventType::addedToStage, [this](runtime::Event& event) {
        if (&event.target() == this && !waiting_ && !showing_)
            init();
    });
}

void AdsScreen::init() {
    if (movie()->state<Main>().adsDisplayed) {
        startGame();
        return;
    }
    startAds();
}

void AdsScreen::startAds() {
    // Set before the answer is known, so a request that fails is not repeated on a later visit.
    movie()->state<Main>().adsDisplayed = true;
    gameName_ = timeline(*this).gameName();
    auto& container = child("adsPlace");
    container.hide();
    makeButton(container);
    container.on(EventType::click, Handler(this, &AdsScreen::clickFromAd));
    host1_ = movieHost(*this);
    waiting_ = true;
    // A portal that does not answer in time has no advert; its late answer is not heard.
    timeout_ = movie()->after(answerWithin, [self = ref<AdsScreen>()] {
        if (self)
            self->handleLoadComplete(std::nullopt);
    });
    movie()->send({.address = portal_.tekumo + "data/returneaza-date.php?game=" + gameName_ + "&domain=" + host1_},
                  [self = ref<AdsScreen>()](std::optional<std::string> reply) {
                      if (self)
                          self->handleLoadComplete(std::move(reply));
                  });
}

void AdsScreen::handleLoadComplete(std::optional<std::string> reply) {
    if (!waiting_)
        return;
    waiting_ = false;
    if (timeout_)
        timeout_->cancel();
    const auto path = reply ? advertPicture(*reply) : std::nullopt;
    if (!path) {
        startGame();
        return;
    }
    // Must come before the fetch, whose callback drops the picture while showing_ is false.
    showing_ = true;
    auto& container = child("adsPlace");
    container.show();
    movie()->services().webPictures->fetch(
        portal_.tekumo + *path, largestPicture, [self = ref<AdsScreen>()](runtime::PicturePtr picture) {
            if (!self || !self->showing_ || !picture)
                return;
            self->picture_ = std::make_shared<runtime::DisplayObject>(picture);
            self->picture_->moveTo(picturePlace);
            self->picture_->on(EventType::click, Handler(self.get(), &AdsScreen::clickFromAd));
            self->child("adsPlace").addChild(self->picture_);
        });
    // The time runs from the request, not from the picture's arrival: a picture that takes three
    // seconds is seen for about five, and one that fails does not shorten the wait.
    movie()->after(shownFor, [self = ref<AdsScreen>()] {
        if (self)
            self->handleTimeComplete();
    });
}

void AdsScreen::handleTimeComplete() {
    // From here on a picture that arrives late is dropped by the fetch callback.
    showing_ = false;
    child("adsPlace").hide();
    if (picture_)
        picture_->removeFromParent();
    picture_.reset();
    startGame();
}

void AdsScreen::clickFromAd(runtime::Event& /*event*/) {
    host1_ = movieHost(*this);
    openPage(*this, portal_.tekumo + "?source=" + host1_ + "&type=preloader|ads&campaign=" + gameName_);
}

void AdsScreen::startGame() {
    timeline(*this).nextFrame();
}

} // namespace mall_dress_up
