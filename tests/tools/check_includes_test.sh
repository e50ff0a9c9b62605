#!/usr/bin/env bash
# The include checker refuses what would bring a cycle between the game folders back, or let a
# fighter or weapon decide the match, and says where: each case is a small tree with one line,
# run through scripts/check-includes.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
checker="$here/../../scripts/check-includes"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT

failures=0
# file | its include line | expected exit status | text the report must hold ("" for none)
cases=(
  'fighters/barre.cpp|#include "match/GameBegin.h"|1|src/fighters/barre.cpp:2: includes "match/GameBegin.h", but match is above fighters'
  'weapons/Sword.h|  #  include "shop/CustomBuyMenu.h"|1|src/weapons/Sword.h:2: includes "shop/CustomBuyMenu.h", but shop is above weapons'
  'audio/Sound.cpp|#include "services/AdController.h"|1|src/audio/Sound.cpp:2: includes "services/AdController.h", but services stands beside audio'
  'engine/core/Time.cpp|#include "state/CustomConstants.h"|1|src/engine/core/Time.cpp:2: includes "state/CustomConstants.h", but the engine knows nothing of the game'
  'match/GameBegin.cpp|#include <SDL2/SDL.h>|1|src/match/GameBegin.cpp:2:#include <SDL2/SDL.h>'
  'fighters/skinFlipper.cpp|#include "../match/GameBegin.h"|1|src/fighters/skinFlipper.cpp:2: includes "../match/GameBegin.h", but match is above fighters'
  'match/GameBegin.cpp|#include "fighters/Player.h"|0|'
  'shop/CustomBuyMenu.cpp|#include "match/CustomGameManager.h"|0|'
  'fighters/barre.cpp|// #include "match/GameBegin.h"|0|'
  'engine/physics/World.cpp|#include <box2d/box2d.h>|0|'
  'weapons/Sword.cpp|void Jar() { MatchEvents::WeaponsClashed.AnswerWith(&Jar); }|1|src/weapons/Sword.cpp:2:'
  'fighters/barre.cpp|void Take() { MatchState::Publish(nullptr); }|1|src/fighters/barre.cpp:2:'
  'match/MatchReferee.cpp|void Answer() { MatchEvents::WeaponsClashed.AnswerWith(&Jar); }|0|'
)

for entry in "${cases[@]}"; do
  IFS='|' read -r file include status expected <<<"$entry"
  tree="$scratch/tree"
  rm -rf "$tree"
  mkdir -p "$tree/src/$(dirname "$file")"
  printf '#pragma once\n%s\n' "$include" >"$tree/src/$file"
  set +e
  report="$(bash "$checker" "$tree" 2>&1)"
  got=$?
  set -e
  if [ "$got" != "$status" ]; then
    echo "FAIL: $file with '$include' exits $got, expected $status"
    echo "$report"
    failures=1
  elif [ -n "$expected" ] && ! grep -qF -- "$expected" <<<"$report"; then
    echo "FAIL: $file with '$include' does not report: $expected"
    echo "$report"
    failures=1
  fi
done

[ "$failures" = 0 ] && echo "the include checker names every broken rule with its file and line"
exit "$failures"
