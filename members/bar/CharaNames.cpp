// SPDX-License-Identifier: MIT
#include "members/bar/CharaNames.h"

#include <array>

namespace {

// Tables below: one row per line, columns lined up by hand.
// clang-format off
// Row r of each list is entry r - 1, in the order the rows are numbered.
constexpr std::array<std::string_view, 120> kMaleEn{
    "Russel", "Madoc", "Luke", "Silas", "Henry", "Owen",  // 1..6
    "Bobby", "Ethelbert", "Gaston", "Andreas", "Andy", "Mark",  // 7..12
    "Miles", "Howell", "Hamilton", "Rod", "Levin", "Boris",  // 13..18
    "Simeon", "Lionel", "Denis", "Liam", "Philip", "Lester",  // 19..24
    "Isaac", "Alfred", "Chester", "Edwars", "Ozwald", "Matias",  // 25..30
    "Oswell", "Heath", "Merlin", "Eric", "Adele", "Amos",  // 31..36
    "Scott", "Colin", "Nicolas", "Freddie", "Alain", "James",  // 37..42
    "Cornelius", "Eliot", "Brian", "Willam", "Leon", "Thomas",  // 43..48
    "Harry", "Terry", "Ricard", "Randolph", "Clive", "Adonis",  // 49..54
    "Jacob", "Edward", "Alphonse", "Wyatt", "Lancelot", "Ivan",  // 55..60
    "Brutus", "Rudolph", "Melvin", "Gregory", "Ahab", "Jonathan",  // 61..66
    "Joseph", "Hamlet", "Clemens", "Mordred", "Uriel", "Loki",  // 67..72
    "Alex", "Raphael", "Innocent", "Amadeus", "Williams", "Arthur",  // 73..78
    "Gawain", "Tristan", "Reinhard", "Wilhelm", "Geregere", "Dean",  // 79..84
    "Alvin", "August", "Benedict", "Cecil", "Clifford", "Daniel",  // 85..90
    "Dexter", "Edgar", "Gilbert", "Hugo", "Justin", "Keith",  // 91..96
    "Kyle", "Lloyd", "Marcus", "Maynard", "Nicolas", "Phil",  // 97..102
    "Ray", "Raymond", "Rodger", "Samuel", "Sebastian", "Spencer",  // 103..108
    "Travis", "Walter", "Bruno", "Dietrich", "Claus", "Erwin",  // 109..114
    "Frank", "Georg", "Gustaf", "Christopher", "Momonga", "Tarvold",  // 115..120
};

// The list must keep exactly 120 entries. One too many does not compile, but one too few does: the
// rows after the gap move down by one and the last becomes an empty name. The row ranges at the
// line ends help to find such a slip. Names may repeat: Anita stands in rows 59 and 91 and Erica
// in 65 and 101, which doubles their chance against a name with a single row.
constexpr std::array<std::string_view, 120> kFemaleEn{
    "Luana", "Lauren", "Ashley", "Ursula", "Clare", "Mally",  // 1..6
    "Liza", "Flora", "Lola", "Sandra", "Liane", "Electra",  // 7..12
    "Monica", "Reina", "Victoria", "Telsche", "Florence", "Tiffany",  // 13..18
    "Colette", "Marian", "Belle", "Althea", "Jane", "Alexis",  // 19..24
    "Terese", "Rosalie", "Norah", "Brenda", "Melody", "Christine",  // 25..30
    "Cheryl", "Jeanette", "Lily", "Petula", "Britney", "Wilma",  // 31..36
    "Louise", "Alice", "Dorothea", "Anabel", "Claudia", "Faye",  // 37..42
    "Ray", "Annis", "Rebecca", "Stephanie", "Sallie", "Maria",  // 43..48
    "Kate", "Cristelle", "Jennifer", "Dolly", "Isabella", "Cecil",  // 49..54
    "Ally", "Vanessa", "Rosanna", "Emma", "Anita", "Angelica",  // 55..60
    "Margot", "Nadia", "Robin", "Phebe", "Erica", "Lindsay",  // 61..66
    "Martha", "Catherine", "Gwendoline", "Cynthia", "Katrine", "Charlotte",  // 67..72
    "Anastasia", "Natalie", "Cristina", "Alicia", "Athena", "Tina",  // 73..78
    "Hilda", "Elsa", "Emilia", "Beatrix", "Tyrol", "Iris",  // 79..84
    "Amanda", "Jessica", "Sarah", "Nicole", "Aimee", "Alexia",  // 85..90
    "Anita", "Becky", "Bridget", "Cecilia", "Chelsea", "Cordelia",  // 91..96
    "Deborah", "Doris", "Eileen", "Eliza", "Erica", "Evelyn",  // 97..102
    "Fiona", "Frederica", "Greta", "Isabel", "Priscilla", "Katrina",  // 103..108
    "Leila", "Lana", "Leah", "Lila", "Lillian", "Lydia",  // 109..114
    "Minnie", "Nina", "Olivia", "Patricia", "Albedo", "Shalltear",  // 115..120
};

// Row for row the counterpart of kMaleEn, so an insertion or swap in one has to be made in the
// other as well. Otherwise the same draw would give unrelated names in the two languages. Row 90,
// for instance, is Daniel there and ダニエル here.
constexpr std::array<std::string_view, 120> kMaleJa{
    "ラッセル", "マドック", "ルーク", "サイラス", "ヘンリー", "オーウェン",  // 1..6
    "ボビー", "エセルバート", "ガストン", "アンドレアス", "アンディ", "マーク",  // 7..12
    "マイルズ", "ハウエル", "ハミルトン", "ロッド", "レヴィン", "ボリス",  // 13..18
    "シミオン", "ライオネル", "デニス", "リーアン", "フィリップ", "レスター",  // 19..24
    "アイザック", "アルフレッド", "チェスター", "エドワーズ", "オズワルド", "マティアス",  // 25..30
    "オズウェル", "ヒース", "マーリン", "エリック", "アデル", "アモス",  // 31..36
    "スコット", "コリン", "ニコラス", "フレディ", "アラン", "ジェームズ",  // 37..42
    "コーネリアス", "エリオット", "ブライアン", "ウィリアム", "レオン", "トーマス",  // 43..48
    "ハリー", "テリー", "リカード", "ランドルフ", "クライブ", "アドニス",  // 49..54
    "ジェイコブ", "エドワード", "アルフォンス", "ワイアット", "ランスロット", "イヴァン",  // 55..60
    "ブルータス", "ルドルフ", "メルヴィン", "グレゴリー", "エイハブ", "ジョナサン",  // 61..66
    "ジョーゼフ", "ハムレット", "クレメンス", "モルドレッド", "ウリエル", "ロキ",  // 67..72
    "アレックス", "ラフェエル", "イノセント", "アマデウス", "ウィリアムズ", "アーサー",  // 73..78
    "ガウェイン", "トリスタン", "ラインハルト", "ヴィルヘルム", "ゲレゲレ", "ディーン",  // 79..84
    "アルヴィン", "オーガスト", "ベネディクト", "セシル", "クリフォード", "ダニエル",  // 85..90
    "デクスター", "エドガー", "ギルバート", "ヒューゴー", "ジャスティン", "キース",  // 91..96
    "カイル", "ロイド", "マーカス", "メイナード", "ニコラス", "フィル",  // 97..102
    "レイ", "レイモンド", "ロジャー", "サミュエル", "セバスチャン", "スペンサー",  // 103..108
    "トラヴィス", "ウォルター", "ブルーノ", "ディートリヒ", "クラウス", "エルヴィン",  // 109..114
    "フランク", "ゲオルク", "グスタフ", "クリストファー", "モモンガ", "たるぼるど",  // 115..120
};

// Paired with kFemaleEn in the same way, though a repeat there need not be one here: Anita in rows
// 59 and 91 becomes アニータ and アニタ, while Erica in 65 and 101 is エリカ both times.
constexpr std::array<std::string_view, 120> kFemaleJa{
    "ルアナ", "ローレン", "アシュリー", "ウルスラ", "クレア", "マリー",  // 1..6
    "リザ", "フローラ", "ローラ", "サンドラ", "リアン", "エレクトラ",  // 7..12
    "モニカ", "レイナ", "ヴィクトリア", "テルシェ", "フローレンス", "ティファニー",  // 13..18
    "コレット", "マリアン", "ベル", "アルシア", "ジェーン", "アレクシス",  // 19..24
    "テレーゼ", "ロザリー", "ノーラ", "ブレンダ", "メロディ", "クリスティン",  // 25..30
    "シェリル", "ジャネット", "リリー", "ペトゥラ", "ブリトニー", "ウィルマ",  // 31..36
    "ルイズ", "アリス", "ドロシア", "アナベル", "クローディア", "フェイ",  // 37..42
    "レイ", "アニス", "レベッカ", "ステファニー", "サリー", "マリア",  // 43..48
    "ケイト", "クリステル", "ジェニファー", "ドリー", "イザベラ", "セシル",  // 49..54
    "アリー", "ヴァネッサ", "ロザンナ", "エマ", "アニータ", "アンジェリカ",  // 55..60
    "マーゴット", "ナディア", "ロビン", "フィービー", "エリカ", "リンゼイ",  // 61..66
    "マーサ", "キャサリン", "グエンドリン", "シンシア", "カトリーン", "シャーロット",  // 67..72
    "アナスタシア", "ナタリー", "クリスティーナ", "アリシア", "アテナ", "ティナ",  // 73..78
    "ヒルダ", "エルザ", "エミリア", "ベアトリス", "チロル", "アイリス",  // 79..84
    "アマンダ", "ジェシカ", "サラ", "ニコル", "エイミー", "アレクシア",  // 85..90
    "アニタ", "ベッキー", "ブリジット", "セシリア", "チェルシー", "コーデリア",  // 91..96
    "デボラ", "ドリス", "アイリーン", "イライザ", "エリカ", "イヴリン",  // 97..102
    "フィオナ", "フレデリカ", "グレタ", "イザベル", "プリシラ", "カトリーナ",  // 103..108
    "レイラ", "ラナ", "リア", "ライラ", "リリアン", "リディア",  // 109..114
    "ミニー", "ニーナ", "オリヴィア", "パトリシア", "アルベド", "シャルティア",  // 115..120
};
// clang-format on

}  // namespace

// The returned view points into a string literal, which lives as long as the program, so a caller
// may hold on to it without copying.
std::string_view CharaNameRow(int row, bool female, bool japanese) {
    // Without this test row 0 would become index -1, and operator[] of std::array need not check
    // its index. The bound is kCharaNameRows while the lists are sized with a literal 120, so the
    // two have to change together.
    if (row < 1 || row > kCharaNameRows) return {};
    // All four lists have the same type, so the conditional yields a reference and copies no
    // table; a list of another length would not compile here.
    const auto& list = japanese ? (female ? kFemaleJa : kMaleJa) : (female ? kFemaleEn : kMaleEn);
    // Rows count from 1 and entries from 0: row 12 of the Japanese female list is entry 11, エレクトラ.
    return list[row - 1];
}
