#pragma once
// Process-wide facts of the current events, set from the server's event configuration.
#include <memory>
#include <rapidjson/document.h>

class EventConfig {
public:
    // Start of the current clan tournament (seconds); a cached top-clan picture older than it
    // is fetched again.
    static int clanTournamentStart;
    // The SMS surcharge and the card promotion rate (percent), and the promotion's window on the
    // synchronised clock (seconds); 0 until the configuration has arrived.
    static int smsRate;
    static int cardRate;
    static int cardStart;
    static int cardEnd;
    // The decoration discount window on the synchronised clock (seconds, both ends in it) and the
    // discount document ("json/DecoDiscount.json": type code -> percent); none until it is set.
    static long long decoDiscountStart;
    static long long decoDiscountEnd;
    static std::unique_ptr<rapidjson::Document> decoDiscountConfig;
};
