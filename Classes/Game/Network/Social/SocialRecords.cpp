#include "Game/Network/Social/SocialRecords.h"

UserFacebook::UserFacebook(const UserFacebook& other) = default;
UserFacebook& UserFacebook::operator=(const UserFacebook& other) = default;
UserFacebook::~UserFacebook() = default;

UserPontix::UserPontix(const UserPontix& other) = default;
UserPontix& UserPontix::operator=(const UserPontix& other) = default;
UserPontix::~UserPontix() = default;

UserDunmarchPontix::UserDunmarchPontix(const UserDunmarchPontix& other) = default;
UserDunmarchPontix& UserDunmarchPontix::operator=(const UserDunmarchPontix& other) = default;
UserDunmarchPontix::~UserDunmarchPontix() = default;

InGameDunmarchUser::InGameDunmarchUser(const InGameDunmarchUser& other) = default;
InGameDunmarchUser& InGameDunmarchUser::operator=(const InGameDunmarchUser& other) = default;
InGameDunmarchUser::~InGameDunmarchUser() = default;
