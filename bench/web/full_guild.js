// SPDX-License-Identifier: MIT
// Driver lines that make a late-game guild (32 seasoned members, all out on
// quest 23) and end its days, for the page's measurements.
"use strict";

function member(n) {
  return JSON.stringify({ charaNo: n % 40, level: 80, exp: 50000, rank: 2, name: n ? `Member${n}` : "Master", job: n % 7,
    skill1: 1 + n % 40, skill2: 32, skill3: 0, sLv1: 20, sLv2: 30, sLv3: 0, weapon: 8, armor: 8,
    hp: 60000, atk: 9000, def: 6000, spd: 900, tensei: 0 });
}

function setUp() {
  const ids = [...Array(32).keys()];
  return ["wait 0.5", 'save eventName ""', 'save HelpFlg ""', "save Total_Day 5", "save food 9999999", "save mana 9999",
    "save money 100000", "save Max_Member 32", `save Guild_Member_ID [${ids.join(",")}]`,
    `save Guild_Member_State [${ids.map(() => 23).join(",")}]`, ...ids.map(n => `save MemberData${n} ${member(n)}`),
    "save QuestListMax 23", "save AdsBonusCnt 1000"].join("\n") + "\n";
}

// From the title: `days` day ends, each next one started from the results
// ("Continue the quest"), then back home.
function dayEnds(days) {
  let s = "tap button_Start\nexpect-scene Guild_Home\n";
  if (!days) return s;
  s += "tap BtnEndConf\ntap EndConfPanel/Window/BtnYes\nexpect-scene DayEndForm\nwait 3\n";
  for (let d = 1; d < days; d++)
    s += "tap BtnNextPage1\ntap BtnContinueConf\ntap EndConfPanel/Window/BtnYes\nexpect-scene DayEndForm\nwait 3\n";
  return s + "tap BtnNextPage1\ntap BtnNextPage3\nexpect-scene Guild_Home\n";
}

module.exports = { setUp, dayEnds };
