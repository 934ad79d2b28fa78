// SPDX-License-Identifier: MIT
#include "kit/MemberList.h"

#include <map>
#include <vector>

#include "kit/MemberRow.h"
#include "kit/RowList.h"

namespace kit {

Widget& FillMemberRows(Widget& list, DataStorage& data, const std::function<bool(const MemberData&)>& shows,
                       std::function<void(int pos)> onTap, Look look) {
    ListMemberRows(list, data, shows, std::move(onTap), look);
    return *list.Content();
}

std::vector<ListedMember> ListMemberRows(Widget& list, DataStorage& data, const std::function<bool(const MemberData&)>& shows,
                                         std::function<void(int pos)> onTap, Look look) {
    std::vector<int> positions;
    std::map<int, MemberData> records;  // each record read once
    for (std::size_t i = 0; i < data.Guild_Member_ID.size(); ++i) {
        std::optional<MemberData> m = LoadMember(data.Store(), data.Guild_Member_ID[i]);
        if (!m || !shows(*m)) continue;
        positions.push_back(static_cast<int>(i));
        records.emplace(static_cast<int>(i), std::move(*m));
    }
    RowTemplate row;
    row.height = MemberRow::kHeight;
    row.look = look;
    row.color = colors::White;  // the row frame is a picture
    row.name = MemberNodeName;
    std::vector<ListedMember> listed;
    row.fill = [&records, &data, &listed](Widget& node, int pos) {
        const MemberRow::Parts parts = MemberRow::Build(node);
        parts.Fill(records.at(pos), data);
        listed.push_back({parts, pos});
    };
    row.onTap = std::move(onTap);
    FillRows(list, positions, row);
    return listed;
}

}  // namespace kit
