/*
 * Fixes each emoticon's text by position, so reordering the entries changes what a number shows.
 */
#include "Game/Chat/Emoticon.h"

const std::array<std::string, 21> Emoticon::EMOTICON = {
    "-_-", ":'(", ">\"<", ":(",  ":c",  ":-w",  ":/",  ":o",  ":*",  ":((", "(^^^)",
    "_()_", ":ss", ":zzz", ":d", ":3", "=((", "*_*", "o.O", "$_$", ":-\""};
