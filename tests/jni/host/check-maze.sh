#!/usr/bin/env bash
# The rock maze on the desktop host, played by host/scripts/maze.txt: the information server's
# configuration (launch_rock_maze.json) opens the event, the loopback game server keeps the run of
# maze.json. The event strip's button opens the board; a throw (7041, scripted 2) marks the cells,
# the tap on the chest sends the path (7042) and the chest's answer (7048) walks the king there.
# A throw of 4 reaches the battle point, whose free attack (9016) brings the maze base as the
# battle; won, its end report (9003) books the attempt, and the next state (7040) opens the
# board again with the king on the battle point.
# usage: check-maze.sh <source dir> <build dir> <writable> <python>
set -uo pipefail
src=$1 build=$2 writable=$3 python=$4
check=check-maze
info_scenario=launch_rock_maze.json
scenario=maze.json
. "$(dirname "$0")/run-session.sh"

start_host --script "$src/host/scripts/maze.txt"
await "$tmp/game.log" "^MAZE ROLL [0-9]* 2" "no throw (7041) reached the server"
await "$tmp/game.log" "^MAZE MOVE [0-9]* 0 7 kind 3" "no path to the chest (7042) reached the server"
await "$tmp/host.log" "reached \"maze dice 2 cell (0,7) marks 0\"" "the king did not walk to the chest" -F
await "$tmp/game.log" "^MAZE MOVE [0-9]* 3 8 kind 2" "no path to the battle point (7042) reached the server"
await "$tmp/game.log" "^MAZE BATTLE [0-9]* 3 8" "the maze battle (9016) was not asked for"
await "$tmp/game.log" "^MAZE RESULT [0-9]* 3 8 stars [1-3]" "the end report (9003) did not book the maze battle"
await "$tmp/host.log" "reached \"maze dice 1 cell (3,8) marks 0\"" "the board did not come back after the battle" -F
finish_script
echo "check-maze: ok"
