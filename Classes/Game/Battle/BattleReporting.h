#pragma once
// The road of a battle's deployment records to the server, each record carried exactly once:
// the battle's first goes out at once as a 9002 and is then in flight; later ones wait unsent,
// for the next acknowledgement (9012), the end report (9003) or the 9002 reply that lets the
// front one go as the next 9002. A copy of each record stays for the report POST of the battle
// when the game has a report address.
#include <string>
#include <vector>

class CmdSendAddTroop;

class BattleReporting {
public:
    // The figures the end report carries besides the records.
    struct EndFigures {
        int stars = 0;
        int gold = 0;
        int elixir = 0;
        int darkElixir = 0;
        int trophies = 0;
        int percent = 0;
    };

    BattleReporting() = default;
    ~BattleReporting();
    BattleReporting(const BattleReporting&) = delete;
    BattleReporting& operator=(const BattleReporting&) = delete;

    // Numbers the record and takes it over; a copy is kept for the report when `keepCopy`.
    void queue(CmdSendAddTroop* record, bool keepCopy);
    // The 9002 reply: see BattleMgr::onGetAddTroopMsg.
    void onAddTroopReply(bool accepted);
    // Acknowledgements of the tick with every unsent record, as many as the records need.
    void sendAck(int tick);
    // The unsent records that would not fit go first in acknowledgements, then the end report.
    void sendEnd(int tick, const EndFigures& figures, const std::string& checkSum);
    // "uId=<id>&replay=<JSON array>" of the kept copies, each value percent-encoded.
    std::string reportBody() const;
    // The report POST to the game's report address; the copies go.
    void sendReport();

    // Every record goes, nothing is in flight; the numbering goes on.
    void clear();
    // A new battle: cleared, numbered from 0 again.
    void restart();

    const std::vector<CmdSendAddTroop*>& getPending() const { return pending; }
    const std::vector<CmdSendAddTroop*>& getReportCopies() const { return reportCopies; }
    // The sequence of the 9002 not answered yet; -1 when none.
    int getSequenceInFlight() const { return sequenceInFlight; }
    // The records numbered so far.
    int getCount() const { return sequence; }

private:
    // Written as a 9002 and sent; its sequence is then in flight.
    void send(CmdSendAddTroop* record);

    int sequence = 0;
    std::vector<CmdSendAddTroop*> pending;      // owned; unsent
    int sequenceInFlight = -1;                  // the 9002 awaiting its reply, -1 when none
    std::vector<CmdSendAddTroop*> reportCopies; // owned; kept while a report is written
};
