/*
 * Checks the calls that launcher::AdManager makes on an AdService, using a mock in place of the
 * real service. Expectations are set before the call they concern, and a test with two halves
 * verifies and clears the mock in between, so that the rules of the first half do not carry over
 * into the second.
 */
#include "launcher/ad_manager.h"

#include <gmock/gmock.h>

namespace launcher {
namespace {

using runtime::AdService;
using ::testing::_;
using ::testing::Return;

class MockAdService : public AdService {
public:
    MOCK_METHOD(void, initialise, (const std::string&), (override));
    MOCK_METHOD(void, showSmartBanner, (Horizontal, Vertical), (override));
    MOCK_METHOD(void, loadInterstitial, (const std::string&, bool), (override));
    MOCK_METHOD(bool, interstitialReady, (), (const, override));
    MOCK_METHOD(void, showInterstitial, (), (override));
};

const AdUnits units{.banner = "unit/banner", .interstitial = "unit/interstitial"};

TEST(AdManager, InitialisesWithTheBannerUnitAndShowsASmartBannerAtTheTopCentre) {
    auto service = std::make_shared<MockAdService>();
    ::testing::InSequence order;
    // Set before the AdManager is built, so that a call made by its constructor counts too. The
    // sequence requires the service to be initialised before the banner is shown.
    EXPECT_CALL(*service, initialise("unit/banner"));
    EXPECT_CALL(*service, showSmartBanner(AdService::Horizontal::centre, AdService::Vertical::top));
    AdManager ads(service, units);
    ads.showBanner();
}

TEST(AdManager, AsksForAnInterstitialOnlyWhenNoneIsReadyAndSwallowsItsFailure) {
    // A NiceMock lets calls without an expectation pass quietly, such as the initialising that
    // this test is not about.
    auto service = std::make_shared<::testing::NiceMock<MockAdService>>();
    AdManager ads(service, units);

    EXPECT_CALL(*service, interstitialReady()).WillOnce(Return(true));
    EXPECT_CALL(*service, loadInterstitial(_, _)).Times(0);
    ads.loadInterstitial();
    ::testing::Mock::VerifyAndClearExpectations(service.get());

    EXPECT_CALL(*service, interstitialReady()).WillRepeatedly(Return(false));
    // The first request throws and the second succeeds. Both calls below must return normally, and
    // the second must still reach the service, so one failure does not stop later attempts.
    EXPECT_CALL(*service, loadInterstitial("unit/interstitial", false))
        .WillOnce([](const std::string&, bool) { throw std::runtime_error("no network"); })
        .WillOnce(Return());
    EXPECT_NO_THROW(ads.loadInterstitial());
    EXPECT_NO_THROW(ads.loadInterstitial());
}

TEST(AdManager, ShowsAnInterstitialOnlyWhenOneIsReady) {
    auto service = std::make_shared<::testing::NiceMock<MockAdService>>();
    AdManager ads(service, units);
    EXPECT_CALL(*service, interstitialReady()).WillRepeatedly(Return(false));
    EXPECT_CALL(*service, showInterstitial()).Times(0);
    EXPECT_FALSE(ads.interstitialReady());
    ads.showInterstitial();
    ::testing::Mock::VerifyAndClearExpectations(service.get());

    // With readiness now reported as true, the same showInterstitial() call that did nothing above
    // must be passed on exactly once.
    EXPECT_CALL(*service, interstitialReady()).WillRepeatedly(Return(true));
    EXPECT_CALL(*service, showInterstitial()).Times(1);
    EXPECT_TRUE(ads.interstitialReady());
    ads.showInterstitial();
}

} // namespace
} // namespace launcher
