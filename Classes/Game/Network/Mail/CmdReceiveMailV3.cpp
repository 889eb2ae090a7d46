#include "Game/Network/Mail/CmdReceiveMailV3.h"

#include "Game/Data/JsonMgr.h"
#include "Game/Network/ReplyReading.h"

#include <algorithm>
#include <climits>

namespace {

// Value, two texts, two times, the gift count, the id.
constexpr int kMailMin = 4 + reply_reading::kStringMin * 2 + 8 + 8 + 4 + 4;
constexpr int kGroupMin = 1 + 4;
constexpr int kGiftMin = 1 + 4;
// A 4012 gift entry after the mails: the mail id and its gift count.
constexpr int kEntryMin = 4 + 4;

struct CodeType {
    int code;
    int type;
    bool registrationOnly;
};
// The mail codes the inbox shows, and the type each becomes; every other code (10 among them) is
// dropped.
constexpr CodeType kCodeTypes[] = {
    {7, 13, false}, {8, 14, false}, {9, 15, false}, {11, 16, false}, {12, 17, true},
};

int clampedInt(long long v) {
    if (v > INT_MAX) return INT_MAX;
    if (v < INT_MIN) return INT_MIN;
    return static_cast<int>(v);
}

} // namespace

int CmdReceiveMailList::typeOfCode(int code, bool withRegistration) {
    for (const CodeType& c : kCodeTypes)
        if (c.code == code) return !c.registrationOnly || withRegistration ? c.type : 0;
    return 0;
}

int CmdReceiveMailList::codeOf(const std::string& text) {
    const size_t end = std::min(text.find('@'), text.size());
    if (end == 0) return -1;
    long long v = 0;
    for (size_t i = 0; i < end; ++i) {
        if (text[i] < '0' || text[i] > '9') return -1;
        v = v * 10 + (text[i] - '0');
        if (v > INT_MAX) return -1;
    }
    return static_cast<int>(v);
}

bool CmdReceiveMailList::readGifts(std::vector<DataInventoryItem>* keep) {
    const int groups = getInt();
    if (hasOverrun() || !reply_reading::countFits(*this, groups, kGroupMin)) return false;
    for (int g = 0; g < groups; ++g) {
        const int group = getByte();
        const int n = getInt();
        if (hasOverrun() || !reply_reading::countFits(*this, n, kGiftMin)) return false;
        for (int i = 0; i < n; ++i) {
            const int item = getByte();
            const int amount = getInt();
            if (!keep) continue;
            DataInventoryItem gift = JsonMgr::getInstance()->getDataInventoryItem(group, item);
            gift.type = group;
            gift.level = item;
            gift.count = amount;
            keep->push_back(gift);
        }
    }
    return !hasOverrun();
}

bool CmdReceiveMailList::readMails() {
    const int n = getInt();
    if (hasOverrun() || !reply_reading::countFits(*this, n, kMailMin)) return false;
    for (int i = 0; i < n; ++i) {
        DataNewMail mail;
        mail.secondNumber = getInt();
        mail.firstText = getString();
        mail.secondText = getString();
        mail.value1 = clampedInt(getDouble());
        mail.value2 = clampedInt(getDouble());
        if (giftsInside) {
            if (!readGifts(&mail.items)) return false;
        } else {
            // Pairs this reply carries and nobody reads.
            const int pairs = getInt();
            if (hasOverrun() || !reply_reading::countFits(*this, pairs, 1 + 4)) return false;
            for (int p = 0; p < pairs; ++p) {
                getByte();
                getInt();
            }
        }
        mail.id = getInt();
        if (hasOverrun()) return false;
        mail.type = typeOfCode(codeOf(mail.secondText), giftsInside);
        if (mail.type != 0) mails.push_back(std::move(mail));
    }
    if (giftsInside) return true;
    if (!reply_reading::countFits(*this, n, kEntryMin)) return false;
    for (int i = 0; i < n; ++i) {
        const int id = getInt();
        std::vector<DataInventoryItem> gifts;
        if (hasOverrun() || !readGifts(&gifts)) return false;
        DataNewMail* owner = nullptr;
        if (i < static_cast<int>(mails.size()) && mails[static_cast<size_t>(i)].id == id)
            owner = &mails[static_cast<size_t>(i)];
        for (size_t j = 0; !owner && j < mails.size(); ++j)
            if (mails[j].id == id) owner = &mails[j];
        // The gifts of a dropped mail go with it.
        if (owner) owner->items.insert(owner->items.end(), gifts.begin(), gifts.end());
    }
    return true;
}

bool CmdReceiveMailList::readData() {
    auto clear = [this] { mails.clear(); };
    return reply_reading::readHeaderAndBody(*this, name, complete, clear, [this] { return readMails(); });
}
