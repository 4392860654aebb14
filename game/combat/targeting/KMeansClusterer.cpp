/*
 * Wraps ALGLIB's k-means behind the abstract Run and builds the clustering of 3D positions on top
 * of it. ClusterPositions flattens the positions to (x, z), calls Run, then goes over the members
 * again to count them and average their heights. Bad data and library errors come back as false,
 * while spans of unequal length throw. The flattened points and the last result live in members
 * that each call overwrites, so one instance must not serve two threads at once.
 */
#include "game/combat/targeting/KMeansClusterer.h"

#include <cmath>
#include <stdexcept>

#include <dataanalysis.h>

namespace {

class AlglibKMeansClusterer final : public KMeansClusterer {
public:
    bool Run(std::span<const engine::Vector2> points, int k, const Limits& limits, Result& result) override {
        if (k < 1 || points.empty()) return false;
        // One NaN or infinite coordinate refuses the whole run before the library sees any point.
        for (const engine::Vector2& p : points)
            if (!std::isfinite(p.x) || !std::isfinite(p.y)) return false;
        try {
            alglib::real_2d_array xy;
            xy.setlength(static_cast<alglib::ae_int_t>(points.size()), 2);
            for (size_t i = 0; i < points.size(); ++i) {
                xy[static_cast<alglib::ae_int_t>(i)][0] = points[i].x;
                xy[static_cast<alglib::ae_int_t>(i)][1] = points[i].y;
            }
            alglib::clusterizerstate state;
            alglib::clusterizercreate(state);
            alglib::clusterizersetpoints(state, xy, 2);  // 2: Euclidean, the only metric k-means takes
            // ALGLIB rejects fewer than 1 restart or a negative iteration limit, so limits of {0,
            // -1} become 1 restart and no iteration cap.
            alglib::clusterizersetkmeanslimits(state, std::max(1, limits.m_restarts),
                                               std::max(0, limits.m_maxIterations));
            // A seed of 0 or less would draw on the C library's rand(), which other code moves.
            alglib::clusterizersetseed(state, 1);
            alglib::kmeansreport report;
            alglib::clusterizerrunkmeans(state, k, report);
            // Anything but 1 (fewer distinct points than k among them) leaves the centres unset.
            if (report.terminationtype != 1 || report.c.rows() != k ||
                report.cidx.length() != static_cast<alglib::ae_int_t>(points.size()))
                return false;
            // The result is first touched here, after the report has been checked, so the refusals
            // above leave the caller's old centres alone.
            result.m_centres.resize(static_cast<size_t>(k));
            for (int j = 0; j < k; ++j)
                result.m_centres[static_cast<size_t>(j)] = {static_cast<float>(report.c[j][0]),
                                                            static_cast<float>(report.c[j][1])};
            result.m_clusterOfPoint.resize(points.size());
            for (size_t i = 0; i < points.size(); ++i) {
                const auto c = report.cidx[static_cast<alglib::ae_int_t>(i)];
                if (c < 0 || c >= k) return false;
                result.m_clusterOfPoint[i] = static_cast<int>(c);
            }
            return true;
        } catch (const alglib::ap_error&) {
            // Library errors end here, so callers have one failure path and need not know ALGLIB's
            // exception type.
            return false;
        }
    }
};

}  // namespace

std::unique_ptr<KMeansClusterer> KMeansClusterer::Create() { return std::make_unique<AlglibKMeansClusterer>(); }

bool KMeansClusterer::ClusterPositions(std::span<const engine::Vector3> positions, std::span<engine::Vector3> centres,
                                       std::span<int> counts) {
    return ClusterPositions(positions, centres, counts, Limits{});
}

bool KMeansClusterer::ClusterPositions(std::span<const engine::Vector3> positions, std::span<engine::Vector3> centres,
                                       std::span<int> counts, const Limits& limits) {
    // Unequal lengths are a caller's mistake, not a failed run, and the loops below index both
    // spans by the same j.
    if (counts.size() != centres.size()) throw std::invalid_argument("cluster counts and centres differ in length");
    m_points.resize(positions.size());
    // The ground plane's z travels in the 2D point's y and is put back into z when the centres are
    // written.
    for (size_t i = 0; i < positions.size(); ++i) m_points[i] = {positions[i].x, positions[i].z};
    // The number of centres is k, so an empty span gives k = 0 and Run refuses it. Nothing has
    // been written to the caller's spans yet.
    if (!Run(m_points, static_cast<int>(centres.size()), limits, m_result)) return false;
    for (size_t j = 0; j < centres.size(); ++j) {
        // The height starts at 0 because the next loop uses it as a running sum.
        centres[j] = {m_result.m_centres[j].x, 0.0f, m_result.m_centres[j].y};
        counts[j] = 0;
    }
    for (size_t i = 0; i < positions.size(); ++i) {
        const auto j = static_cast<size_t>(m_result.m_clusterOfPoint[i]);
        ++counts[j];
        centres[j].y += positions[i].y;
    }
    // Turns the sum into a mean: members at heights 10 and 14 add up to 24, and 24 / 2 gives 12.
    // The check on the count avoids dividing 0 by 0 for a centre without members.
    for (size_t j = 0; j < centres.size(); ++j)
        if (counts[j] > 0) centres[j].y /= static_cast<float>(counts[j]);
    return true;
}
