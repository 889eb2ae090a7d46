#pragma once
// The deployment part of an acknowledgement and an end report: int n, n x (code, cell, tick),
// n x sequence. Records written are destroyed and removed from the pending list.
#include <cstddef>
#include <vector>

class CPacket;
class CmdSendAddTroop;

namespace deployment_report {

// Largest body a request frame can carry (16-bit frame length less the controller and command).
constexpr int kMaxBody = 0xFFFF - 3;

// Bytes the count and the records take.
int bytesFor(const std::vector<CmdSendAddTroop*>& pending, size_t count);
// How many of the pending records, from the front, fit in `room` bytes with their count.
size_t fitting(const std::vector<CmdSendAddTroop*>& pending, int room);
// As fitting, after dropping, with a log line, every record that no report could carry (its code
// is nearly as long as a frame), so that reporting always moves on.
size_t fittingOrDrop(std::vector<CmdSendAddTroop*>& pending, int room);
// Writes the count and the first `count` records, destroys them and removes them from the list.
void write(CPacket& packet, std::vector<CmdSendAddTroop*>& pending, size_t count);

} // namespace deployment_report
