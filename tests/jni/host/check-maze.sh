#!/usr/bin/env bash
# The rock maze on the desktop host, played by host/scripts/maze.txt: the information server's
# configuration (launch_rock_maze.json) opens the event, the loopback game server keeps the run of
# maze.json. The event strip's button opens the board; a throw (7041, scripted 2) marks the cells,
# the tap on the chest sends the path (7042) and the chest's answer (7048) walks the king there.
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
finish_script
echo "check-maze: ok"
