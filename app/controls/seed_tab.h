// The controls of the "seed" tab: the dates of a seed, calibration, the coin flips, the phone
// calls, the target search, Chatot and the trainer IDs; in creation order, as the control table
// (app/control_table.cpp) takes them.
#pragma once

#include <array>
#include <string_view>

#include "app/controls/rows.h"
#include "timing/aim.h"
#include "timing/calls.h"

namespace app::rows {

inline constexpr std::array<std::string_view, 2> kCallAnswerKinds = engine::kCallAnswerKindNames;
inline constexpr std::array<std::string_view, 6> kAimTools = engine::kAimToolNames;

inline constexpr ControlSpec kSeedTabRows[] = {
    // The dates and times that give a seed in a year.
    Group("GroupSeedTimes", "seed", 19, 12, 300, 100, "seedになる日時を列挙する"),
    Label("Label_TimeSeed", "GroupSeedTimes", 12, 27, 40, "seed"),
    Edit("TimeSeed", "GroupSeedTimes", 56, 24, 110, "0"),
    Label("Label_TimeYear", "GroupSeedTimes", 12, 59, 40, "年"),
    Edit("TimeYear", "GroupSeedTimes", 56, 56, 60, ""),
    Button("SeedTimesButton", "GroupSeedTimes", 180, 54, 100, "日時を列挙"),

    // Calibration: the seeds around the aimed date, time and delay, marked when they lead to the
    // seed found after the encounter. The date fields show the current date and time once
    // start-up has filled them.
    Group("GroupCalibrate", "seed", 330, 12, 628, 192, "キャリブレーション（狙った日時と遅延の周りのseedから見つかったseedを探す）"),
    Label("Label_CalYear", "GroupCalibrate", 12, 20, 46, "年"),
    Label("Label_CalMonth", "GroupCalibrate", 64, 20, 34, "月"),
    Label("Label_CalDay", "GroupCalibrate", 104, 20, 34, "日"),
    Label("Label_CalHour", "GroupCalibrate", 144, 20, 34, "時"),
    Label("Label_CalMinute", "GroupCalibrate", 184, 20, 34, "分"),
    Label("Label_CalSecond", "GroupCalibrate", 224, 20, 34, "秒"),
    Label("Label_CalDelay", "GroupCalibrate", 270, 20, 60, "遅延"),
    Label("Label_CalFoundSeed", "GroupCalibrate", 346, 20, 100, "見つかったseed"),
    Label("Label_CalFrameMax", "GroupCalibrate", 462, 20, 80, "最大回数"),
    Edit("CalYear", "GroupCalibrate", 12, 36, 46, ""),
    Edit("CalMonth", "GroupCalibrate", 64, 36, 34, ""),
    Edit("CalDay", "GroupCalibrate", 104, 36, 34, ""),
    Edit("CalHour", "GroupCalibrate", 144, 36, 34, ""),
    Edit("CalMinute", "GroupCalibrate", 184, 36, 34, ""),
    Edit("CalSecond", "GroupCalibrate", 224, 36, 34, ""),
    Edit("CalDelay", "GroupCalibrate", 270, 36, 60, "600"),
    Edit("CalFoundSeed", "GroupCalibrate", 346, 36, 100, ""),
    Edit("CalFrameMax", "GroupCalibrate", 462, 36, 80, "10000"),
    Label("Label_CalSecondRange", "GroupCalibrate", 12, 71, 60, "誤差 秒±"),
    Edit("CalSecondRange", "GroupCalibrate", 76, 68, 40, "1"),
    Label("Label_CalDelayRange", "GroupCalibrate", 130, 71, 56, "遅延±"),
    Edit("CalDelayRange", "GroupCalibrate", 190, 68, 50, "10"),
    Button("CalibrateButton", "GroupCalibrate", 462, 66, 150, "キャリブレーション"),
    // The coin flips seen right after Continue, checked against every seed of the same grid.
    Label("Label_CalFlips", "GroupCalibrate", 12, 103, 60, "コイン"),
    Edit("CalFlips", "GroupCalibrate", 76, 100, 370, ""),
    Button("CoinCheckButton", "GroupCalibrate", 462, 98, 150, "コインで確認"),
    // HeartGold/SoulSilver: the phone answers heard right after Continue and where the roaming
    // creatures went, checked against every seed of the same grid.
    Label("Label_CalCalls", "GroupCalibrate", 12, 135, 60, "電話"),
    Edit("CalCalls", "GroupCalibrate", 76, 132, 220, ""),
    Combo("CalCallAnswers", "GroupCalibrate", 304, 132, 142, "3通り（E K P）", kCallAnswerKinds),
    Button("CallCheckButton", "GroupCalibrate", 462, 130, 150, "電話で確認"),
    // Each roamer's box, then the route it was seen on.
    Check("CalRaikou", "GroupCalibrate", 12, 164, 66, "ライコウ", false),
    Label("Label_CalRaikouRoute", "GroupCalibrate", 80, 165, 34, "道路"),
    Edit("CalRaikouRoute", "GroupCalibrate", 116, 162, 30, "0"),
    Check("CalEntei", "GroupCalibrate", 154, 164, 66, "エンテイ", false),
    Label("Label_CalEnteiRoute", "GroupCalibrate", 222, 165, 34, "道路"),
    Edit("CalEnteiRoute", "GroupCalibrate", 258, 162, 30, "0"),
    Check("CalLati", "GroupCalibrate", 296, 164, 100, "ラティ", false),
    Label("Label_CalLatiRoute", "GroupCalibrate", 398, 165, 34, "道路"),
    Edit("CalLatiRoute", "GroupCalibrate", 434, 162, 30, "0"),
    Label("Label_CalPlayerRoute", "GroupCalibrate", 474, 165, 76, "前にいた道路"),
    Edit("CalPlayerRoute", "GroupCalibrate", 554, 162, 40, "0"),

    // The start-up seeds whose IV list holds the creature that STEP-2 of the "list" tab filters for.
    Group("GroupTargetSearch", "seed", 19, 210, 939, 60, "初期seedを検索（欲しいポケモンはlistタブのSTEP-2のタイプ・シンクロ・回数の微調整・フィルタで指定）"),
    Label("Label_SearchYear", "GroupTargetSearch", 12, 27, 24, "年"),
    Edit("SearchYear", "GroupTargetSearch", 40, 24, 50, ""),
    Label("Label_SearchDelay", "GroupTargetSearch", 104, 27, 30, "遅延"),
    Edit("SearchDelayMin", "GroupTargetSearch", 136, 24, 60, "600"),
    Label("Label_SearchDelay_Between", "GroupTargetSearch", 200, 27, 14, "～"),
    Edit("SearchDelayMax", "GroupTargetSearch", 216, 24, 60, "1000"),
    Label("Label_SearchFrameMax", "GroupTargetSearch", 290, 27, 70, "フレーム 0～"),
    Edit("SearchFrameMax", "GroupTargetSearch", 364, 24, 70, "1000"),
    Button("TargetSearchButton", "GroupTargetSearch", 450, 22, 120, "初期seedを検索"),

    // Chatot's pitches: the value of each frame after a seed, and the frames the pitches heard fit.
    Group("GroupChatot", "seed", 19, 276, 380, 84, "ペラップで確認"),
    Label("Label_ChatotSeed", "GroupChatot", 12, 27, 30, "seed"),
    Edit("ChatotSeed", "GroupChatot", 46, 24, 90, "0"),
    Label("Label_ChatotFrameMax", "GroupChatot", 150, 27, 70, "最大フレーム"),
    Edit("ChatotFrameMax", "GroupChatot", 224, 24, 80, "1000"),
    Label("Label_ChatotPitches", "GroupChatot", 12, 57, 30, "音程"),
    Edit("ChatotPitches", "GroupChatot", 46, 54, 200, ""),
    Button("ChatotButton", "GroupChatot", 254, 52, 114, "ペラップで確認"),

    // The trainer ID and secret ID of a new game's start-up seed, and the seeds that give wanted ones.
    Group("GroupId", "seed", 405, 276, 553, 84, "IDを決める"),
    Label("Label_IdSeed", "GroupId", 12, 27, 30, "seed"),
    Edit("IdSeed", "GroupId", 46, 24, 100, "0"),
    Button("IdOfSeedButton", "GroupId", 152, 22, 100, "このseedのID"),
    Label("Label_IdYear", "GroupId", 268, 27, 16, "年"),
    Edit("IdYear", "GroupId", 288, 24, 50, ""),
    ShortLabel("Label_IdDelay", "GroupId", 350, 27, 28, "遅延"),
    Edit("IdDelayMin", "GroupId", 382, 24, 60, "5000"),
    Label("Label_IdDelay_Between", "GroupId", 446, 27, 14, "～"),
    Edit("IdDelayMax", "GroupId", 462, 24, 60, "6000"),
    Label("Label_IdTID", "GroupId", 12, 57, 16, "ID"),
    Edit("IdTID", "GroupId", 32, 54, 56, ""),
    Label("Label_IdSID", "GroupId", 96, 57, 28, "裏ID"),
    Edit("IdSID", "GroupId", 128, 54, 56, ""),
    Label("Label_IdShinyPID", "GroupId", 196, 57, 104, "色違いにする性格値"),
    Edit("IdShinyPID", "GroupId", 304, 54, 100, ""),
    Button("IdSearchButton", "GroupId", 420, 52, 110, "IDを検索"),

    // A search's row aimed at: its tool, seed and frame, the year and first day of the dates, and
    // for a held egg the pickup's row; the plan fills the timer and the calibration's aim.
    Group("GroupAim", "seed", 19, 116, 300, 90, "行を狙う"),
    Combo("AimTool", "GroupAim", 12, 18, 116, "target-search", kAimTools),
    Label("Label_AimSeed", "GroupAim", 134, 21, 30, "seed"),
    Edit("AimSeed", "GroupAim", 166, 18, 122, "0"),
    Label("Label_AimFrame", "GroupAim", 12, 45, 40, "回数"),
    Edit("AimFrame", "GroupAim", 54, 42, 54, "0"),
    Label("Label_AimYear", "GroupAim", 112, 45, 18, "年"),
    Edit("AimYear", "GroupAim", 132, 42, 46, ""),
    Label("Label_AimFrom", "GroupAim", 182, 45, 32, "から"),
    Edit("AimFrom", "GroupAim", 214, 42, 74, ""),
    Label("Label_AimPickupSeed", "GroupAim", 12, 68, 44, "受取"),
    Edit("AimPickupSeed", "GroupAim", 58, 65, 62, ""),
    Edit("AimPickupFrame", "GroupAim", 124, 65, 38, "0"),
    Button("AimButton", "GroupAim", 166, 63, 122, "この行を狙う"),

    // After an attempt: the creature caught, against the calibration's grid and the frames around
    // the aimed one, with the settings of the tab the seed was found with (wild, or list's STEP-2).
    Group("GroupHitCheck", "seed", 19, 366, 939, 84, "捕まえた個体から（キャリブレーションの日時・遅延と「設定」のタブで、当たったseed・遅延・フレームを調べる）"),
    Label("Label_HitFrame", "GroupHitCheck", 12, 27, 96, "狙ったフレーム"),
    Edit("HitFrame", "GroupHitCheck", 112, 24, 70, "0"),
    Label("Label_HitFrameRange", "GroupHitCheck", 196, 27, 70, "フレーム±"),
    Edit("HitFrameRange", "GroupHitCheck", 270, 24, 40, "10"),
    Label("Label_HitNature", "GroupHitCheck", 326, 27, 40, "性格"),
    Combo("HitNature", "GroupHitCheck", 370, 24, 100, "がんばりや", kNatures),
    Label("Label_HitGender", "GroupHitCheck", 484, 27, 46, "性別"),
    Combo("HitGender", "GroupHitCheck", 534, 24, 84, "指定無し", kGenderFilters),
    Label("Label_HitAbility", "GroupHitCheck", 632, 27, 46, "特性"),
    Combo("HitAbility", "GroupHitCheck", 682, 24, 84, "指定無し", kAbilities),
    Button("HitCheckButton", "GroupHitCheck", 780, 22, 146, "捕まえた個体から"),
    Label("Label_HitHP", "GroupHitCheck", 12, 57, 28, "HP"),
    Edit("HitHP", "GroupHitCheck", 44, 54, 36, ""),
    Label("Label_HitAtk", "GroupHitCheck", 94, 57, 28, "攻撃"),
    Edit("HitAtk", "GroupHitCheck", 126, 54, 36, ""),
    Label("Label_HitDef", "GroupHitCheck", 176, 57, 28, "防御"),
    Edit("HitDef", "GroupHitCheck", 208, 54, 36, ""),
    Label("Label_HitSAtk", "GroupHitCheck", 258, 57, 28, "特攻"),
    Edit("HitSAtk", "GroupHitCheck", 290, 54, 36, ""),
    Label("Label_HitSDef", "GroupHitCheck", 340, 57, 28, "特防"),
    Edit("HitSDef", "GroupHitCheck", 372, 54, 36, ""),
    Label("Label_HitSpe", "GroupHitCheck", 422, 57, 28, "素早"),
    Edit("HitSpe", "GroupHitCheck", 454, 54, 36, ""),
    Label("Label_HitIvNote", "GroupHitCheck", 504, 57, 150, "分からない個体値は空欄"),
    Label("Label_HitSource", "GroupHitCheck", 664, 57, 56, "設定"),
    Combo("HitSource", "GroupHitCheck", 724, 54, 150, "wildタブ", kHitSources),

    Memo("SeedMemo", "seed", 19, 456, 939, 256, ""),
};

}  // namespace app::rows
