/*
 * Keeps a leaderboard, a login and a click handler as shells. The leaderboard's score and result
 * methods log an error instead of sending or fetching, and Start resets its two stores. The
 * login's methods do nothing, apart from Share, which logs a line and is where a double click
 * leads.
 */
#pragma once

#include "engine/ui/pointer.h"
#include "engine/ui/text.h"
#include "game/core/singletons.h"

/// What is left of an earlier leaderboard, analytics and login. Nothing in the game uses them.
namespace sarnel::scripts::contentDB {

struct LeaderBoardData {
    std::string ObjectId = "111";
    std::string Username = "无名氏";
    double Value = 100;
};

// Starts at 0, unlike a row of the board, and this is the state that Start puts back.
struct UserBoardData {
    std::string ObjectId = "111";
    std::string Username = "无记录";
    double Value = 0;
};

class LeaderBoard : public common::Singleton<LeaderBoard> {
public:
    static std::vector<LeaderBoardData>& leaderBoardDatas() {
        return Service<std::vector<LeaderBoardData>>();
    }
    static UserBoardData& userBoardData() { return Service<UserBoardData>(); }

    static void Describe(Type<LeaderBoard>& type) {
        REFLECT(type, UpdateScore, GetScoreBoardTop10, GetUserResult);
    }
    // The stores are reached through static functions and lie outside this object, so a starting
    // board empties them rather than inherit what they held.
    void Start() override {
        leaderBoardDatas().clear();
        userBoardData() = {};
    }

    void UpdateScore(int /*killNumble*/ = 0) const { Log::Error("UpdateScore is not implemented"); }
    void GetScoreBoardTop10() const { Log::Error("GetScoreBoardTop10 is not implemented"); }
    // Hands out the shared list itself although the method is const, so a caller's changes reach
    // the next reader.
    std::vector<LeaderBoardData>& GetScoreBoardTop10DataList() const { return leaderBoardDatas(); }
    void GetUserResult() const { Log::Error("GetUserResult is not implemented"); }
};

class LegacyAnalyticsManager : public common::Singleton<LegacyAnalyticsManager> {
public:
    void Awake() override {}
};

class LegacyLoginManager : public common::Singleton<LegacyLoginManager> {
public:
    std::string appId = "000000000000000000";
    Ref<Text> loginStatusTxt;
    Ref<Text> antiAddcitionTxt;
    Ref<Text> panelTxt;
    Ref<SceneObject> modal;
    bool testAntiAddiction = false;
    std::string user_id;
    std::string userProfile;

    static void Describe(Type<LegacyLoginManager>& type) {
        REFLECT(type, appId, loginStatusTxt, antiAddcitionTxt, panelTxt, modal, testAntiAddiction, user_id,
                userProfile, Share, AntiAddictionStartUp, CheckLogin, LoginSuccess, Logout, Openpage);
    }
    void Awake() override {}

    void Share() const { Log::Info("Share is not implemented"); }
    // Waits for nothing and gives no result, so a caller cannot tell from it whether anyone is
    // signed in.
    Task<> Login() { co_return; }
    Task<> logout() { co_return; }
    void AntiAddictionStartUp() {}
    void CheckLogin() {}
    void LoginSuccess(const std::string& /*userid*/) {}
    void Logout() {}
    void Openpage() {}
};

class DoubleClick : public Component, public IPointerClickHandler {
public:
    void OnPointerClick(const PointerEvent& event) override {
        // The test is for equality, so an event with a count of 3 does not call Share again.
        if (event.clickCount == 2) {
            LegacyLoginManager::instance()->Share();
        }
    }
};

}  // namespace sarnel::scripts::contentDB
