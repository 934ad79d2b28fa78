// SPDX-License-Identifier: MIT
#include "shell/event/EventScript.h"

#include "platform/RichText.h"

namespace {

constexpr const char* kNone = "Others/NoneImage";
constexpr const char* kBruno = "Member/chara17";
constexpr const char* kSelene = "Guild/maid";  // the same framed portrait as in her notices
constexpr const char* kKing = "Chara/npc03";

using K = StepKind;
using S = Speaker;
using F = Front;

// A plain line: speaker, front, picture, English, Japanese.
constexpr EventStep L(S who, F front, const char* picture, const char* en, const char* ja) {
    // Leaves kind, music and window at EventStep's defaults; First and MasterLeaves add to a
    // finished line.
    EventStep s;
    s.speaker = who;
    s.front = front;
    s.rightPicture = picture;
    s.en = en;
    s.ja = ja;
    return s;
}
// For steps that speak no line: the entrance, the name entry and the leave.
constexpr EventStep Kind(K kind, bool music = false) {
    EventStep s;
    s.kind = kind;
    s.startMusic = music;
    return s;
}
// The first line of a scene: music, figures and window appear with it.
constexpr EventStep First(EventStep s, bool music) {
    // The event scene builds its window and figures hidden and shows them on this flag, so a
    // script without it would talk unseen. Music is a parameter because the opening already starts
    // its track on the entrance step.
    s.startMusic = music;
    s.showWindow = true;
    return s;
}
// The flag starts Bruno's small figure moving out of the hall while this line is being written.
constexpr EventStep MasterLeaves(EventStep s) {
    s.masterLeaves = true;
    return s;
}

// The story below: one speech per row, English above Japanese.
// clang-format off
constexpr EventStep kOpening[] = {
    /* 0 */ Kind(K::Entrance, true),
    /* 1 */ First(L(S::Stranger, F::Player, kNone,
                    "I watched a poster for a guild member recruitment!\nPlease let me join this guild!\nI long for this guild!",
                    "ギルド員募集の張り紙を見てきました！\n僕をこのギルドに入れてください！"),
                  false),
    /* 2 */ L(S::Bruno, F::Other, kBruno,
              "I am the guild master Bruno.\nWe welcome you! Please think that this is your house!",
              "私がギルドマスターのブルーノだ。\n君を歓迎しよう！ここを自分の家だと思ってくれ！"),
    /* 3 */ L(S::Stranger, F::Player, nullptr,
              "Thank you very much!\nI have always admired the guild [Dragon's tail],\nthe finest guild of the kingdom!",
              "ありがとうございます！\n王国一のギルド[竜のしっぽ]に\nずっと憧れていたんです！"),
    /* 4 */ L(S::Bruno, F::Other, nullptr,
              "Ha ha, I am glad to hear that!\nThen tell me your name.\nPlease write it on this paper.",
              "はっはっは、それは嬉しいね！\nでは君の名前を教えてくれ。\nこの紙に書いてくれるかな。"),
    /* 5 */ Kind(K::NameEntry),
    /* 6 */ L(S::Bruno, F::Keep, nullptr,
              "Congratulations {name} !!\nThe contract was concluded.\nWelcome to the guild [Pig's tail].",
              "おめでとう！{name}！\nこれで契約は成立だ。\nようこそギルド[豚のしっぽ]へ。"),
    /* 7 */ L(S::Player, F::Player, nullptr, "What?! Pig's tail?!", "えっ？！豚のしっぽ？！"),
    /* 8 */ L(S::Bruno, F::Other, nullptr,
              "You are the new guild master.\nPlease ask the maid for detailed explanation.\nGoodbye!",
              "そして君が新しいギルドマスターだ。あとは頼んだ！\n詳しい話はとなりのメイドに聞いてくれ。\nさらばだ！"),
    /* 9 */ MasterLeaves(L(S::Player, F::Player, kNone, "What?! Guild master?!", "えっ？！ギルドマスター？！")),
    /* 10 */ L(S::Player, F::Keep, nullptr, "............", "あれ・・どこいった・・。"),
    /* 11 */ L(S::Stranger, F::Other, kSelene,
               "Congratulations on taking office\nas the new guild master!",
               "新しいギルドマスターへの\nご就任おめでとうございます！"),
    /* 12 */ L(S::Selene, F::Keep, nullptr,
               "Nice to meet you {name}.\nI am a maid selene who will serve this guild.",
               "はじめまして。{name}様\n私はこのギルドにお仕えするメイドのセレネでございます。"),
    /* 13 */ L(S::Player, F::Player, nullptr,
               "uh… nice to meet you.\nWell, I am a guild master?\nWhat's happening?",
               "あ、はじめまして。\nえっと、僕はギルドマスターなんですか？\n一体何が起きているのですか？"),
    /* 14 */ L(S::Selene, F::Other, nullptr,
               "You will manage the guild as a guild master of the guild [Pig's tail] from today.",
               "{name}様には今日からギルド[豚のしっぽ]のギルドマスターとしてギルドの運営を行って頂きます。"),
    /* 15 */ L(S::Player, F::Player, nullptr, "Is not it a guild [Dragon's tail]?", "ここはギルド[竜のしっぽ]ではないのですか？"),
    /* 16 */ L(S::Selene, F::Other, nullptr,
               "This is the guild [Pig's tail],\nthe weakest guild of the kingdom.\nLet's work together towards defeating the Devil [Dark Lord]!",
               "ここは王国最弱のギルド[豚のしっぽ]でございます。\n一緒に魔王[ダークロード]の討伐を目指しましょう！"),
    /* 17 */ L(S::Player, F::Player, nullptr, "Huh? Okay···.", "えっ？\nよくわかりませんが、わかりました・・・。"),
    /* 18 */ L(S::Selene, F::Other, nullptr,
               "Let's get a quest first.\nYou can receive a quest from the [Quest] button at the bottom of the screen.",
               "まずはクエストを受けましょう。\n画面下の[クエスト]ボタンからクエストを受ける事ができます。"),
    /* 19 */ L(S::Selene, F::Keep, nullptr,
               "When you have received a quest, come back to the guild home.\nThe quests start with the [End of the day] button.",
               "クエストを受けたらギルドホームに戻ってきてください。\n[一日の終わり]ボタンでクエストが始まります。"),
    /* 20 */ L(S::Selene, F::Keep, nullptr,
               "Please do your best\nand make the guild [Pig's tail] grow!",
               "頑張ってギルド[豚のしっぽ]を\n大きくしていきましょう！"),
    /* 21 */ Kind(K::Leave),
};

// Every boss scene opens on Selene in front, with its music.
constexpr EventStep Opener(const char* en, const char* ja) { return First(L(S::Selene, F::Other, kSelene, en, ja), true); }

// Only the opener names Selene's picture; it stays until a later step replaces it. The leave step
// ends the scene.
constexpr EventStep kQuest01[] = {
    Opener("Congratulations on boss subjugation!\nYou have received reward from Quest Guild ♪",
           "初めてのボス討伐おめでとうございます！\nクエストギルドから報酬も届いていますよ♪\nこの調子で頑張りましょう！"),
    L(S::Selene, F::Keep, nullptr,
      "If you get used to the quest, let's recruit guild members at the BAR.\nExpansion of the guild dormitory can be done from a building shop.",
      "クエストに慣れてきたら酒場でギルドメンバーを募集しましょう。\nギルド宿舎の拡張はショップの建築屋さんから行えます。"),
    Kind(K::Leave),
};

constexpr EventStep kQuest02[] = {
    Opener("Congratulations on boss subjugation!\nThe collection items dropped by monsters\ncan be sold at the pawn shop ♪",
           "ボス討伐おめでとうございます！\nモンスターが落とす収集品は\n質屋さんで売る事ができますよ♪"),
    Kind(K::Leave),
};

constexpr EventStep kQuest03[] = {
    Opener("Congratulations on boss subjugation!\nA place where ore can be dug has been found\ninside an old mine dungeon.",
           "ボス討伐おめでとうございます！\n古い鉱山のダンジョンの中で\n鉱石を掘れる場所が見つかりました。"),
    Kind(K::Leave),
};

constexpr EventStep kQuest06[] = {
    Opener("Congratulations on boss subjugation!\nSome S rank members rarely have\nspecial skills.",
           "ボス討伐おめでとうございます！\nＳランクのメンバーの中には\nまれに特別なスキルを持つ人がいるそうですよ。"),
    Kind(K::Leave),
};

constexpr EventStep kQuest12[] = {
    Opener("Congratulations on boss subjugation!\nThe guild shop sells items at twice\nthe buying price of the pawn shop.",
           "ボス討伐おめでとうございます！\nギルド商店では質屋さんの買取価格の\n２倍でアイテムが売れますよ。"),
    Kind(K::Leave),
};

// The king's picture replaces Selene's on the same side, so hers must be named again when she
// returns, or she would speak under his face.
constexpr EventStep kQuest18[] = {
    Opener("Congratulations on defeating the [Dark Lord]!\nThe guild [Pig's tail] has become\nthe finest guild of the kingdom!",
           "魔王[ダークロード]討伐おめでとうございます！\nギルド[豚のしっぽ]は\n王国一のギルドになりました！"),
    L(S::Selene, F::Keep, nullptr, "There is a message from King Tarvold.", "タルボルド国王からメッセージがあります。"),
    L(S::King, F::Other, kKing,
      "Greetings, {name}.\nThank you for defeating the [Dark Lord].\nPeace will surely come to our kingdom.",
      "{name}よ、よくぞ参った。\n魔王[ダークロード]の討伐、感謝するぞ。\nこれで我が王国にも平和が訪れるであろう。"),
    L(S::Selene, F::Other, kSelene,
      "Oh no! A new dungeon has been found!\nPlease keep going as\nthe finest guild of the kingdom!",
      "大変です！新しいダンジョンが見つかりました！\nこれからも王国一のギルドとして\n頑張りましょう！"),
    Kind(K::Leave),
};

// The king's second line keeps front and picture, since he goes on speaking.
constexpr EventStep kQuest23[] = {
    Opener("Congratulations on clearing every dungeon!\nThe guild [Pig's tail] is a legend of the kingdom!",
           "全てのダンジョン制覇おめでとうございます！\nギルド[豚のしっぽ]は王国の伝説です！"),
    L(S::Selene, F::Keep, nullptr, "There is a message from King Tarvold.", "タルボルド国王からメッセージがあります。"),
    L(S::King, F::Other, kKing,
      "Thank you for playing for so long, {name}.\nI hope you enjoyed it.",
      "{name}よ、長い間遊んでくれて感謝するぞ。\n楽しんでもらえたなら嬉しく思う。"),
    L(S::King, F::Keep, nullptr,
      "Farewell!\nI hope to meet you again in the next game.",
      "さらばだ！\nまた次のゲームで会えることを願っておるぞ。"),
    Kind(K::Leave),
};
// clang-format on

constexpr EventScript kScripts[] = {
    {"Event01", EventMusic::Opening, kOpening}, {"Quest01", EventMusic::Boss, kQuest01},
    {"Quest02", EventMusic::Boss, kQuest02},    {"Quest03", EventMusic::Boss, kQuest03},
    {"Quest06", EventMusic::Boss, kQuest06},    {"Quest12", EventMusic::Boss, kQuest12},
    {"Quest18", EventMusic::Finale, kQuest18},  {"Quest23", EventMusic::Finale, kQuest23},
};

}  // namespace

// The result points into a constant table that lasts as long as the program, so a caller may keep
// it and must not free it.
const EventScript* FindEventScript(std::string_view eventName) {
    for (const EventScript& s : kScripts)
        if (s.name == eventName) return &s;
    return nullptr;
}

std::string SpeakerPrefix(Speaker speaker, const std::string& charaName, bool japanese) {
    std::string name;
    switch (speaker) {
        // Returns before the colon is added, so a line without a speaker has no heading row.
        case Speaker::None: return "";
        case Speaker::Stranger: name = japanese ? "？？？？" : "?????"; break;
        case Speaker::Player: name = EscapeRichText(charaName); break;  // typed: shown as typed
        case Speaker::Bruno: name = japanese ? "ブルーノ" : "Bruno"; break;
        case Speaker::Selene: name = japanese ? "セレネ" : "Selene"; break;
        case Speaker::King: name = japanese ? "タルボルド" : "Tarvold"; break;
    }
    return name + (japanese ? "：\n" : " :\n");
}

// Copies the text around each {name}. With the name Ann, "Greetings, {name}." has its hit at 11,
// so "Greetings, " and "Ann" are added, the search resumes at 17 and "." follows. The inserted
// name is not searched again, so a player called {name} causes no endless loop. It is escaped so
// that typed tags show as letters.
std::string ComposeLine(const EventStep& step, const std::string& charaName, bool japanese) {
    std::string_view body = japanese ? step.ja : step.en;
    std::string out = SpeakerPrefix(step.speaker, charaName, japanese);
    constexpr std::string_view kName = "{name}";
    for (std::size_t pos = 0;;) {
        std::size_t hit = body.find(kName, pos);
        if (hit == std::string_view::npos) {
            out.append(body.substr(pos));
            break;
        }
        out.append(body.substr(pos, hit - pos)).append(EscapeRichText(charaName));
        pos = hit + kName.size();
    }
    return out;
}
