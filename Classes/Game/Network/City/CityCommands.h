#pragma once
// The command ids of the player's city: its description and the work on its map objects.
namespace city_cmd {

constexpr int GET_BUILDING_INFO = 1002;
constexpr int PLACE_BUILDING = 2001;
constexpr int MOVE_OBJ = 2002;
constexpr int UPGRADE = 2003;
constexpr int COLLECT = 2004;
constexpr int FINISH = 2005;       // a job's time ran out
constexpr int QUICK_FINISH = 2006; // a job finished now
constexpr int MOVE_LIST_WALL = 2007;
constexpr int UPGRADE_WALL = 2008;
constexpr int CANCEL_PLACING = 2009;
constexpr int REMOVE_OBSTACLE = 2010;
constexpr int FINISH_REMOVE_OBSTACLE = 2011;
constexpr int REBUILD_CLAN_CASTLE = 2012;
constexpr int CLEAN_GRAVE_STONES = 2013;
constexpr int RESET_DECORATION = 2014;
constexpr int HARVEST_ROSE = 2016;
constexpr int REMOVE_ROSE = 2017;
constexpr int UPDATE_ROSE_TYPE = 2018;
constexpr int FINISH_REMOVE_ROSE = 2019;
constexpr int OPEN_JEWEL_SLOT = 2020;
constexpr int INSERT_JEWELS = 2021;
constexpr int UPGRADE_JEWEL = 2022;
constexpr int UPGRADE_INSERTED_JEWEL = 2023;
constexpr int EDIT_MAP = 2024;
constexpr int SAVE_MAP = 2025;
constexpr int GET_MAP_DATA = 2026;
constexpr int REPAIR_TRAP = 2027;
constexpr int CHANGE_MODE = 2028;
constexpr int CHANGE_DIRECTION = 2029;
constexpr int CHANGE_THEME = 2030;
constexpr int BUY_THEME = 2031;

} // namespace city_cmd
