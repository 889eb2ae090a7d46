#include "Engine/Utility/GameFacts.h"

std::vector<GameFacts::BuildingJob> GameFacts::buildingJobs() const {
    unanswered("GameFacts: the building jobs");
    return {};
}

std::vector<long long> GameFacts::barrackTrainTimes() const {
    unanswered("GameFacts: the barracks' training times");
    return {};
}

long long GameFacts::freeTroopSpace() const {
    unanswered("GameFacts: the free troop space");
    return 0;
}

long long GameFacts::shieldEndTime() const {
    unanswered("GameFacts: the shield's end");
    return 0;
}

long long GameFacts::money(const std::string&) const {
    unanswered("GameFacts: the purse");
    return 0;
}

const std::vector<std::string>& GameFacts::chatFilterWords() const {
    unanswered("GameFacts: the chat filter words");
    static const std::vector<std::string> none;
    return none;
}

int GameFacts::userId() const {
    unanswered("GameFacts: the user id");
    return 0;
}

std::string GameFacts::keyForUser(const std::string&) const {
    unanswered("GameFacts: the per-user key");
    return std::string();
}

int GameFacts::contentNumber(const std::string&, int) const {
    unanswered("GameFacts: the picture numbers");
    return 0;
}

int GameFacts::shadowNumber(const std::string&, int) const {
    unanswered("GameFacts: the picture numbers");
    return 0;
}

std::vector<long long> GameFacts::trapRepairCosts() const {
    unanswered("GameFacts: the traps' repair costs");
    return {};
}

GameFacts::BuildCost GameFacts::buildCost(const std::string&, int) const {
    unanswered("GameFacts: the build costs");
    return {};
}

int GameFacts::countByType(const std::string&) const {
    unanswered("GameFacts: the objects' count");
    return 0;
}

bool GameFacts::hasTownHall() const {
    unanswered("GameFacts: the town hall");
    return false;
}

int GameFacts::buildingLimit(const std::string&) const {
    unanswered("GameFacts: the town hall's limits");
    return 0;
}
