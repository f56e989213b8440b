#pragma once

#include <algorithm>
#include <bit>
#include <cstdint>
#include <vector>

namespace Gloamrun {

// The open nodes of a path search. It behaves as a plain list that is scanned for the first of its cheapest nodes, and
// whose last node fills the gap; that order decides between equally good paths.
//
// It is quick because the lowest cost never falls during a search. Dearer nodes wait in one bucket for each cost, and
// the cheapest are bits by their place in the list, so the first of them is the lowest bit that is set.
class OpenList {
public:
    // Empties the list. No node will be cheaper than `lowestCost`.
    void Reset(int nodeCount, int lowestCost)
    {
        for (const int node : m_Nodes)
            m_PlaceOfNode[node] = NotOpen;
        m_PlaceOfNode.resize(nodeCount, NotOpen);
        m_Nodes.clear();
        m_Buckets.clear();
        m_Waiting.clear();
        m_CheapestBits.assign(1, 0);
        m_FirstMarkedWord = 0;
        m_CheapestCount = 0;
        m_FirstBucketCost = m_LowestCost = lowestCost;
    }

    bool IsEmpty() const { return m_Nodes.empty(); }

    // Appends the node, or lowers the cost of one that is open. The cost is at least that of the last node taken.
    void Offer(int node, int cost)
    {
        if (m_PlaceOfNode[node] == NotOpen) {
            m_PlaceOfNode[node] = static_cast<int>(m_Nodes.size());
            m_Nodes.push_back(node);
            if (m_Nodes.size() > m_CheapestBits.size() * WordSize)
                m_CheapestBits.push_back(0);
        }
        if (cost == m_LowestCost) {
            MarkCheapest(m_PlaceOfNode[node]);
            return;
        }
        const size_t bucket = cost - m_FirstBucketCost;
        if (bucket >= m_Buckets.size())
            m_Buckets.resize(bucket + SpareBuckets, NoLink);
        m_Waiting.push_back({node, m_Buckets[bucket]});
        m_Buckets[bucket] = static_cast<int>(m_Waiting.size()) - 1;
    }

    int TakeCheapest()
    {
        while (m_CheapestCount == 0)
            OpenNextBucket();

        unsigned word = m_FirstMarkedWord;
        while (m_CheapestBits[word] == 0)
            ++word;
        m_FirstMarkedWord = word;
        const unsigned place = word * WordSize + std::countr_zero(m_CheapestBits[word]);
        const unsigned lastPlace = m_Nodes.size() - 1;
        const int node = m_Nodes[place];

        Unmark(place);
        if (IsMarked(lastPlace)) {
            Unmark(lastPlace);
            MarkCheapest(place);
        }
        m_Nodes[place] = m_Nodes[lastPlace];
        m_PlaceOfNode[m_Nodes[place]] = static_cast<int>(place);
        m_PlaceOfNode[node] = NotOpen;
        m_Nodes.pop_back();
        return node;
    }

private:
    static constexpr int NotOpen = -1;
    static constexpr int NoLink = -1;
    static constexpr unsigned WordSize = 64;
    static constexpr size_t SpareBuckets = 64;

    struct WaitingNode {
        int Node;
        int Next;
    };

    // A node whose cost was lowered is still linked in its old bucket, but has left the list by the time that opens.
    void OpenNextBucket()
    {
        ++m_LowestCost;
        for (int link = m_Buckets[m_LowestCost - m_FirstBucketCost]; link != NoLink; link = m_Waiting[link].Next) {
            if (const int place = m_PlaceOfNode[m_Waiting[link].Node]; place != NotOpen)
                MarkCheapest(place);
        }
    }

    static uint64_t BitOf(unsigned place) { return uint64_t{1} << place % WordSize; }
    bool IsMarked(unsigned place) const { return m_CheapestBits[place / WordSize] & BitOf(place); }
    void MarkCheapest(unsigned place)
    {
        m_FirstMarkedWord = std::min(m_FirstMarkedWord, place / WordSize);
        m_CheapestBits[place / WordSize] |= BitOf(place);
        ++m_CheapestCount;
    }
    void Unmark(unsigned place)
    {
        m_CheapestBits[place / WordSize] &= ~BitOf(place);
        --m_CheapestCount;
    }

    std::vector<int> m_Nodes;
    std::vector<int> m_PlaceOfNode;

    std::vector<uint64_t> m_CheapestBits;
    unsigned m_FirstMarkedWord = 0; // Every word before it is empty.
    int m_CheapestCount = 0;
    int m_LowestCost = 0;

    std::vector<int> m_Buckets; // The first link of each cost.
    std::vector<WaitingNode> m_Waiting;
    int m_FirstBucketCost = 0;
};

} // namespace Gloamrun
