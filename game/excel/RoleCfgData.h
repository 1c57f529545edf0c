/*
 * Joins a character's profile texts with the talks and circle posts that belong to it, and DataMgr
 * finds a talk by scanning role_talk_list.
 */
#pragma once
// One character of the chat.
#include <string>
#include <vector>

#include "framework/records/RecordFields.h"
#include "game/excel/FriendTalkList.h"
#include "game/excel/TalkContent.h"

struct RoleCfgData {
    // Compared as text with std::to_string of the number, so a leading zero or a space keeps the
    // character from being found.
    std::string id;  // decimal text of the role id
    bool group = false;
    std::string res_id;
    std::string name;
    int age = 0;
    std::string job;
    int sex = 0;
    std::string height;
    std::string weight;
    std::string loves;
    std::string constellation;
    std::string hobby;
    std::string qinggonghao;
    std::string about_1;
    std::string about_2;
    std::vector<TalkContent> role_talk_list;
    std::vector<FriendTalkList> friend_talk_list;

    PALACE_RECORD_FIELDS(RoleCfgData, id, group, res_id, name, age, job, sex, height, weight, loves, constellation, hobby,
                         qinggonghao, about_1, about_2, role_talk_list, friend_talk_list)
};
