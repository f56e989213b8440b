/*
 * Records changes to entities in a log and applies them to the world at playback. Each record
 * begins with a function pointer that knows how to play it, so component changes and deferred
 * closures share one log and keep their order.
 */
#include "engine/entities/CommandBuffer.h"

#include "engine/entities/World.h"

namespace Engine {

// The component's value, if there is one, follows it in the log.
struct alignas(std::max_align_t) CommandBuffer::ComponentCommand : Command {
    static void Apply(Command& command, World& world)
    {
        const auto& self = static_cast<ComponentCommand&>(command);
        // Add needs only a living entity, while Set also needs the component to be there already.
        if (self.Kind == Change::Remove)
            world.Remove(self.Target, self.Type);
        else if (self.Kind == Change::Add ? world.Exists(self.Target) : world.Has(self.Target, self.Type))
            world.Add(self.Target, self.Type, self.Value);
    }

    // Registered only for a record that holds a value whose type has a destructor to run, so
    // neither pointer is null here.
    static void DestroyValue(void* command)
    {
        const auto& self = *static_cast<ComponentCommand*>(command);
        self.Type.Info->Destroy(self.Value);
    }

    Change Kind;
    Entity Target;
    ComponentType Type;
    void* Value;
};

Entity CommandBuffer::Create()
{
    // The handle is reserved at once so that later commands can name it; the entity itself waits
    // for playback.
    const Entity entity = m_World.Reserve();
    Defer([entity](EntityStore& store) { store.CreateReserved(entity); });
    return entity;
}

void CommandBuffer::Destroy(Entity entity)
{
    Defer([entity](EntityStore& store) { store.Destroy(entity); });
}

void CommandBuffer::Record(Change change, Entity entity, ComponentType type, const void* valueOrNull)
{
    if (!type)
        return;

    const size_t size = sizeof(ComponentCommand) + (valueOrNull ? type.Info->Size : 0);
    void* place =
        m_Commands.Allocate(size, valueOrNull && type.Info->Destroy ? &ComponentCommand::DestroyValue : nullptr);
    auto* command = ::new (place) ComponentCommand{{&ComponentCommand::Apply}, change, entity, type, nullptr};
    if (valueOrNull) {
        // The struct's size is a multiple of the strictest standard alignment, so the bytes right
        // after it suit any component.
        command->Value = command + 1;
        type.Info->Construct(command->Value, valueOrNull);
    }
}

void CommandBuffer::Playback()
{
    m_Commands.Drain([this](void* record) {
        auto& command = *static_cast<Command*>(record);
        command.Play(command, m_World);
    });
}

} // namespace Engine
