/*
 * Checks the rules for filing, withdrawing and calling callbacks, both in a single list and in a
 * manager that keeps one list for each type name. Most tests file small functions that leave a
 * trace, make a call, and compare the trace and the result. Callbacks that must be found again are
 * given a name, because owner and name identify them and the function itself does not.
 */
#include "game_engine/callback/call_back_manager.h"

#include <gtest/gtest.h>

namespace game_engine {
namespace {

using Calls = std::vector<std::string>;

TEST(CallBackArray, FilesAgainOnlyWhenTheEarliestFilingHasOtherInfo) {
    Calls calls;
    const Callback<> f(nullptr, "f", [&] { calls.push_back("f"); });
    CallBackArray<> list;
    list.add(f);
    list.add(f);
    EXPECT_EQ(list.size(), 1U);

    CallBackArray<> infos;
    infos.add(f, std::int64_t{1});
    // Differs from info 1 and is filed. The next one repeats it and is filed as well, since it too
    // is compared with info 1 and not with this filing.
    infos.add(f, std::int64_t{2});
    infos.add(f, std::int64_t{2});
    EXPECT_EQ(infos.size(), 3U) << "only the earliest filing, with info 1, is compared";
}

TEST(CallBackArray, LockedFunctionsSurviveWithdrawalButNotAClear) {
    const Callback<> kept(nullptr, "kept", [] {});
    const Callback<> plain(nullptr, "plain", [] {});
    CallBackManager manager = CallBackManager::knowing<>({"CB_TYPE_CLICK"});
    // The last argument locks the filing, so withdrawing it by name has no effect.
    manager.addCB("CB_TYPE_CLICK", kept, {}, true);
    manager.addCB("CB_TYPE_CLICK", plain);
    manager.removeCB("CB_TYPE_CLICK", kept);
    manager.removeCB("CB_TYPE_CLICK", plain);
    EXPECT_EQ(manager.listOf<>("CB_TYPE_CLICK")->size(), 1U);
    manager.removeCB("CB_TYPE_CLICK");
    EXPECT_TRUE(manager.knows("CB_TYPE_CLICK")) << "a type holding a locked function stays";
    // Clearing the list takes locked functions too. Only after that can the type be forgotten, so
    // the order of these two steps matters.
    manager.listOf<>("CB_TYPE_CLICK")->remove();
    manager.removeCB("CB_TYPE_CLICK");
    EXPECT_FALSE(manager.knows("CB_TYPE_CLICK"));
}

TEST(CallBackManager, AForgottenTypeIgnoresFilingsAndCallsGiveTrue) {
    bool called = false;
    CallBackManager manager = CallBackManager::knowing<>({"A"});
    manager.removeCB("A");
    // This function gives false, so had its filing been kept, the call below would not give true.
    manager.addCB<>("A", [&] {
        called = true;
        return false;
    });
    EXPECT_TRUE(manager.call("A"));
    EXPECT_FALSE(called);
    manager.addTypes<>({"A"});
    manager.addCB<>("A", [&] { called = true; });
    EXPECT_TRUE(manager.call("A"));
    EXPECT_TRUE(called);
}

// The type is known for functions that take an int. The filing without arguments is dropped, just
// like one for a type that was never added.
TEST(CallBackManager, FilingsWithOtherArgumentsCountAsOfAnUnknownType) {
    CallBackManager manager = CallBackManager::knowing<int>({"N"});
    int seen = 0;
    manager.addCB<>("N", [&] { seen = -1; });
    manager.addCB<int>("N", [&](int n) { seen = n; });
    EXPECT_TRUE(manager.call<int>("N", 4));
    EXPECT_EQ(seen, 4);
}

TEST(CallBackArray, TheResultIsFalseOnlyWhenAFunctionGaveFalse) {
    struct Row {
        // An empty value stands for a function that gives no answer, which does not make the
        // result false. The last row puts the false first, so a result taken from the last
        // function alone would fail.
        std::vector<std::optional<bool>> gives;
        bool result;
    };
    const std::vector<Row> rows = {
        {{true, std::nullopt, false}, false},
        {{true, std::nullopt}, true},
        {{}, true},
        {{false, true}, false},
    };
    for (const Row& row : rows) {
        CallBackArray<> list;
        int called = 0;
        for (const auto& give : row.gives)
            list.add([&called, give]() -> Outcome {
                ++called;
                return give;
            });
        EXPECT_EQ(list.call(), row.result);
        EXPECT_EQ(called, static_cast<int>(row.gives.size())) << "every function runs, also after a false";
    }
}

TEST(CallBackArray, AWalkReachesFilingsMadeDuringItAndSkipsNoneWhenOneIsWithdrawn) {
    Calls calls;
    CallBackArray<> list;
    const Callback<> third(nullptr, "third", [&] { calls.push_back("third"); });
    const Callback<> second(nullptr, "second", [&] { calls.push_back("second"); });
    const Callback<> first(nullptr, "first", [&] {
        calls.push_back("first");
        // A new callback with the same owner and name is enough to withdraw the running one. The
        // function goes on to use what it captured, so the walk must keep it alive until it
        // returns.
        list.remove(Callback<>(nullptr, "first", [] {}));
        list.add(third);
    });
    list.add(first);
    list.add(second);
    // Once "first" is withdrawn, "second" moves to position 0 and "third" follows at 1. A walk
    // that simply stepped on to position 1 would miss "second".
    list.call();
    EXPECT_EQ(calls, (Calls{"first", "second", "third"}));
}

TEST(CallBackArray, AnInfoTestSelectsTheFilings) {
    Calls calls;
    CallBackArray<const std::string&> list;
    list.add([&](const std::string& word) { calls.push_back("one " + word); }, std::int64_t{1});
    list.add([&](const std::string& word) { calls.push_back("two " + word); }, std::int64_t{2});
    list.add([&](const std::string& word) { calls.push_back("any " + word); });
    const InfoTest equal = [](const CallbackInfo& filed, const CallbackInfo& asked) { return filed == asked; };
    list.callWithInfo(std::int64_t{2}, equal, "x");
    EXPECT_EQ(calls, (Calls{"two x"}));
    calls.clear();
    // With no info asked for, the test is not applied. If it were, only the filing without an info
    // would be equal, and just "any y" would be heard.
    list.callWithInfo({}, equal, "y");
    EXPECT_EQ(calls, (Calls{"one y", "two y", "any y"})) << "without an info every filing is called";
}

} // namespace
} // namespace game_engine
