#pragma once
// The one table from a reply's command id to its case. A case builds the reply class from the
// packet's bytes (it reads the header again from byte 0), does what its row says (the work marked
// "ok" only when the error byte is 0), and returns the code to report to errorCodeHandler: the
// error byte for rows that report it, 0 for the others. Ids without a row build nothing and
// report 0.
//
// Adding a row: write the case as a function in ReplyDispatchTable.cpp, in the section of its
// command group, and list its id (or ids) in makeRows().
class CPacket;
class ServerCommunication;

class ReplyDispatchTable {
public:
    using Case = int (*)(ServerCommunication& session, CPacket* packet);
    struct Row {
        int commandId;
        Case handle;
    };

    // The row of a command id, or null.
    static const Row* find(int commandId);
    static int rowCount();
};
