#include "Game/Battle/BattleReporting.h"

#include "Engine/Utility/Utility.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/Network/Battle/CmdSendAckBattle.h"
#include "Game/Network/Battle/CmdSendEndBattle.h"
#include "Game/Network/HttpRequest.h"
#include "Game/Network/ServerCommunication.h"
#include "Game/Network/Training/CmdSendAddTroop.h"
#include "engine/base/Log.h"
#include "engine/http/HttpClient.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

namespace {

// The battle report POST's tag and the client's time-outs (seconds) it leaves.
constexpr const char* kReportTag = "REPORT_BATTLE";
constexpr int kReportConnectTimeout = 20;
constexpr int kReportReadTimeout = 5;

CmdSendAddTroop* copyRecord(const CmdSendAddTroop& from) {
    auto* copy = new CmdSendAddTroop();
    copy->code = from.code;
    copy->cell = from.cell;
    copy->tick = from.tick;
    copy->sequence = from.sequence;
    return copy;
}

} // namespace

BattleReporting::~BattleReporting() { clear(); }

void BattleReporting::clear() {
    for (CmdSendAddTroop* r : pending) delete r;
    pending.clear();
    sequenceInFlight = -1;
    for (CmdSendAddTroop* r : reportCopies) delete r;
    reportCopies.clear();
}

void BattleReporting::restart() {
    sequence = 0;
    clear();
}

void BattleReporting::send(CmdSendAddTroop* record) {
    sequenceInFlight = record->sequence;
    record->putData();
    record->pack();
    ServerCommunication::getInstance()->waitToSend(record);
}

void BattleReporting::queue(CmdSendAddTroop* record, bool keepCopy) {
    record->sequence = sequence;
    if (keepCopy) reportCopies.push_back(copyRecord(*record));
    if (sequence == 0)
        send(record);
    else
        pending.push_back(record);
    ++sequence;
}

void BattleReporting::sendAck(int tick) {
    // One acknowledgement carries everything pending; only a list too long for one frame is
    // split over several, so that no deployment is ever cut off.
    do {
        auto* ack = new CmdSendAckBattle();
        ack->putData(tick, &pending);
        ack->pack();
        ServerCommunication::getInstance()->waitToSend(ack);
    } while (!pending.empty());
}

void BattleReporting::sendEnd(int tick, const EndFigures& figures, const std::string& checkSum) {
    // Deployments that would not fit the end report's frame go out first in acknowledgements.
    while (CmdSendEndBattle::capacityFor(pending, checkSum) < pending.size()) {
        auto* ack = new CmdSendAckBattle();
        ack->putData(tick, &pending);
        ack->pack();
        ServerCommunication::getInstance()->waitToSend(ack);
    }
    auto* end = new CmdSendEndBattle();
    end->putData(tick, &pending, figures.stars, figures.gold, figures.elixir, figures.darkElixir, figures.trophies,
                 figures.percent, checkSum, sequence);
    end->pack();
    ServerCommunication::getInstance()->waitToSend(end);
}

void BattleReporting::onAddTroopReply(bool accepted) {
    // Only the record in flight is answered; an unsent one is never taken for it.
    if (sequenceInFlight < 0) {
        engine::log("deployment reply (%s) with no deployment in flight, ignored", accepted ? "accepted" : "refused");
        return;
    }
    sequenceInFlight = -1;
    if (!accepted || pending.empty()) return;
    CmdSendAddTroop* next = pending.front();
    pending.erase(pending.begin());
    send(next);
}

std::string BattleReporting::reportBody() const {
    // A JSON writer and percent-encoded form values: a code can carry no markup into either.
    rapidjson::StringBuffer json;
    rapidjson::Writer<rapidjson::StringBuffer> writer(json);
    writer.StartArray();
    for (const CmdSendAddTroop* r : reportCopies) {
        writer.StartObject();
        writer.Key("type");
        writer.String(r->code.c_str(), static_cast<rapidjson::SizeType>(r->code.size()));
        writer.Key("cell");
        writer.Int(r->cell);
        writer.Key("nLoop");
        writer.Int(r->tick);
        writer.Key("order");
        writer.Int(r->sequence);
        writer.EndObject();
    }
    writer.EndArray();
    return "uId=" + Utility::UrlEncode(std::to_string(GameDataMgr::uId)) +
           "&replay=" + Utility::UrlEncode(std::string(json.GetString(), json.GetSize()));
}

void BattleReporting::sendReport() {
    const std::string body = reportBody();
    engine::HttpRequest* request = HttpRequest::createRequest(GameDataMgr::writeReplayUrl.c_str(), nullptr, nullptr,
                                                              engine::HttpRequest::Type::POST);
    request->setRequestData(body.data(), body.size());
    engine::HttpClient* client = engine::HttpClient::getInstance();
    // Sent with the time-outs in force; the report's own go in afterwards. The body is not logged.
    HttpRequest::sendRequest(request, kReportTag, client->getTimeoutForConnect(), client->getTimeoutForRead());
    engine::log("%s: report of %d deployments sent", kReportTag, static_cast<int>(reportCopies.size()));
    for (CmdSendAddTroop* r : reportCopies) delete r;
    reportCopies.clear();
    client->setTimeoutForConnect(kReportConnectTimeout);
    client->setTimeoutForRead(kReportReadTimeout);
}
