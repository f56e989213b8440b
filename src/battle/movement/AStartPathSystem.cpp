#include "battle/movement/AStartPathSystem.h"

#include "battle/combat/BulletComponents.h"
#include "battle/core/DeathComponents.h"
#include "battle/core/MapSystem.h"
#include "battle/core/QuadrantSystem.h"
#include "config/Constant.h"
#include "engine/entities/Jobs.h"
#include "engine/entities/World.h"

#include <utility>

namespace Gloamrun {
namespace {

// One search may flood the whole map, so the threads share the requests in small portions.
constexpr int RequestsPerBatch = 4;

enum class Answer { Success, Failure, Dropped, Waiting };

// Each side's field grows dearer where the other side's units stand. A unit counts in the cell of its hash key, the
// floor of its position: taking the origin off first could round it into the next cell.
void AddOpponents(PathField& amongHumans, PathField& amongZombies)
{
    const Grid<GridNode>& grid = MapSystem::PathFindingGrid;
    for (const QuadrantData& entry : QuadrantSystem::EntityNativeMultiHashMap.Entries()) {
        PathField* field = entry.UnitType == UnitType::Human    ? &amongHumans
                           : entry.UnitType == UnitType::Zombie ? &amongZombies
                                                                : nullptr;
        const Vec2 keyCorner(FloorToInt(entry.Pos.x), FloorToInt(entry.Pos.y));
        if (const Int2 cell = grid.GetXY(keyCorner); field && grid.Contains(cell))
            field->AddOpponent(cell);
    }
}

Answer Serve(const PathFindingParams& request, const PathField& field, PathSearch& search, Buffer<PathPos>& path,
             PathFollow& follow)
{
    if (request.IsSamePos()) {
        path.assign(1, {request.StartPos});
        follow.PathNodeIndex = 0;
        follow.StartFollow = true;
        follow.EndWorldPos = request.EndWorldPos;
        return Answer::Success;
    }

    const Grid<GridNode>& grid = MapSystem::PathFindingGrid;
    if (!grid.Contains(request.EndPos))
        return Answer::Dropped;
    if (!PathField::IsPassable(grid.GetGridObject(request.EndPos)))
        return Answer::Waiting;

    follow.PathNodeIndex = -1;
    if (!grid.Contains(request.StartPos))
        return Answer::Failure;

    search.FindPath(field, request, path);
    if (!request.Continue)
        follow.EndWorldPos = request.EndWorldPos;
    if (path.empty())
        return Answer::Failure;
    // The last element is the cell in which the follower stands.
    follow.PathNodeIndex = static_cast<int>(path.size()) - 2;
    follow.StartFollow = true;
    return Answer::Success;
}

// The requesters have seen last frame's answer by the end of this frame.
template <class Tag>
void RetireAnswers(World& world, UnitAnimType animation)
{
    world.Query<UnitData>().All<Tag>().ForEachParallel([&](Entity entity, UnitData& unit) {
        unit.SwitchAnim(animation);
        world.Commands().Remove<Tag>(entity);
    });
    world.Query<>().Any<StaticUnit, BulletTrackData>().All<Tag>().ForEach(
        [&](Entity entity) { world.Commands().Remove<Tag>(entity); });
}

} // namespace

PathFieldSystem::PathFieldSystem(World& world) : m_Paths(world.System<AStartPathSystem>())
{
    UpdateWhen<Buffer<PathPos>, PathFollow, TeamId, PathFindingParams>()
        .None<PathFindingSuccess, PathFindingFailed, Dead>();
}

void AStartPathSystem::PrepareFields()
{
    BuildFields();
    m_HasPreparedFields = true;
}

void AStartPathSystem::Update(World& world)
{
    // Fields prepared in an earlier frame are out of date.
    ServeRequests(world, std::exchange(m_HasPreparedFields, false));
    RetireAnswers<PathFindingSuccess>(world, UnitAnimType::Move);
    RetireAnswers<PathFindingFailed>(world, UnitAnimType::Idle);
}

void AStartPathSystem::ReleaseMemory()
{
    m_PassableNodes = {};
    m_FieldAmongHumans = {};
    m_FieldAmongZombies = {};
    for (PathSearch& search : m_SearchOfThread)
        search = {};
}

// Both sides start from the grid's passable nodes; then each adds the other side's crowd. One thread does it all: the
// crowd's additions land all over the fields, and on several threads each would fetch lines that another had written.
void AStartPathSystem::BuildFields()
{
    const Grid<GridNode>& grid = MapSystem::PathFindingGrid;
    m_PassableNodes.Update(grid);
    m_FieldAmongHumans.Resize(grid);
    m_FieldAmongZombies.Resize(grid);
    PathField::Reset(m_PassableNodes, m_FieldAmongHumans, m_FieldAmongZombies);
    AddOpponents(m_FieldAmongHumans, m_FieldAmongZombies);
}

void AStartPathSystem::ServeRequests(World& world, bool hasPreparedFields)
{
    auto requests = world.Query<Buffer<PathPos>, PathFollow, const TeamId, const PathFindingParams>()
                        .None<PathFindingSuccess, PathFindingFailed, Dead>();
    if (requests.IsEmpty())
        return;
    if (!hasPreparedFields)
        BuildFields();

    CommandBuffer& commands = world.Commands();
    const auto answerRequest = [&](Entity entity, Buffer<PathPos>& path, PathFollow& follow, const TeamId& team,
                                   const PathFindingParams& request) {
        const PathField& field = team.IsSame(Constant::PlayerZombieTeamId) ? m_FieldAmongHumans : m_FieldAmongZombies;
        const Answer answer = Serve(request, field, m_SearchOfThread[Jobs::ThreadIndex()], path, follow);
        if (answer != Answer::Waiting)
            commands.Remove<PathFindingParams>(entity);
        if (answer == Answer::Success)
            commands.Add<PathFindingSuccess>(entity);
        else if (answer == Answer::Failure)
            commands.Add<PathFindingFailed>(entity);
    };
    requests.ForEachParallel(answerRequest, RequestsPerBatch);
}

} // namespace Gloamrun
