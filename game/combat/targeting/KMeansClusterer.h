// Groups points into k clusters (k-means, Euclidean distance). Combat's one door to the clustering
// library: only the .cpp behind Create sees its headers. The target registry groups the tagged
// enemies with it once a second, on the (x, z) of their positions.
#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

class KMeansClusterer {
public:
    struct Limits {
        int m_restarts = 2;
        int m_maxIterations = 4;  // 0: until it settles
    };
    struct Result {
        std::vector<engine::Vector2> m_centres;  // k of them
        std::vector<int> m_clusterOfPoint;       // one per point, 0 .. k - 1
    };

    virtual ~KMeansClusterer() = default;

    // The library's clusterer, with a fixed seed so that equal input gives equal clusters.
    static std::unique_ptr<KMeansClusterer> Create();

    // True when the run succeeds. It fails, leaving `result` as it was, for k below 1, no points,
    // fewer distinct points than k, or a point that is not a finite number.
    virtual bool Run(std::span<const engine::Vector2> points, int k, const Limits& limits, Result& result) = 0;

    // The registry's use: clusters the (x, z) of `positions` into centres.size() groups. On success
    // each centre is (centre x, mean height of its members, centre z) and counts[j] its number of
    // members (a centre without members keeps height 0); on failure centres and counts keep their
    // previous values. counts must be as long as centres.
    bool ClusterPositions(std::span<const engine::Vector3> positions, std::span<engine::Vector3> centres,
                          std::span<int> counts, const Limits& limits);
    // With the registry's limits: 2 restarts, at most 4 iterations.
    bool ClusterPositions(std::span<const engine::Vector3> positions, std::span<engine::Vector3> centres,
                          std::span<int> counts);

private:
    std::vector<engine::Vector2> m_points;
    Result m_result;
};
