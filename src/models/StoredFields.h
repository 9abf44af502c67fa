#pragma once

#include "core/Decimal.h"
#include "core/StoredEnum.h"
#include "models/Record.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QUuid>

#include <algorithm>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <typeindex>
#include <variant>
#include <vector>

// How a record type declares what it stores. One declaration per type drives the store's tables,
// loading, saving and change detection:
//
//     const RecordDeclaration<Customer>& Customer::declaration() {
//         static const auto declaration = RecordDeclaration<Customer>("Customer")
//             .field("name", &Customer::name)
//             .toMany("orders", &Customer::orders, DeleteRule::nullify, &CustomerOrder::customer);
//         return declaration;
//     }
//
// `id` is declared first and unique for every type. Field types: QString, qint64, bool, double,
// Decimal, QDateTime, QUuid, QByteArray, StoredEnum<E> (an enumeration, stored as its raw text),
// each also as std::optional; relationships are pointers (to-one) and vectors of pointers (to-many,
// kept in the order of adding).

namespace tallowmere {

enum class FieldKind { text, integer, boolean, real, decimal, date, uuid, bytes, toOne, toMany };

// What happens to the related records when the owner of a to-many relationship is removed.
// Either way, a reference to a removed record never dangles: it becomes none or leaves its list.
enum class DeleteRule { nullify, cascade };

// One stored value; std::monostate is an empty optional or no related record.
using StoredValue =
    std::variant<std::monostate, QString, qint64, bool, double, Decimal, QDateTime, QUuid, QByteArray>;

namespace detail {
template <class V> struct ValueKind;
template <> struct ValueKind<QString> { static constexpr FieldKind kind = FieldKind::text; };
template <> struct ValueKind<qint64> { static constexpr FieldKind kind = FieldKind::integer; };
template <> struct ValueKind<bool> { static constexpr FieldKind kind = FieldKind::boolean; };
template <> struct ValueKind<double> { static constexpr FieldKind kind = FieldKind::real; };
template <> struct ValueKind<Decimal> { static constexpr FieldKind kind = FieldKind::decimal; };
template <> struct ValueKind<QDateTime> { static constexpr FieldKind kind = FieldKind::date; };
template <> struct ValueKind<QUuid> { static constexpr FieldKind kind = FieldKind::uuid; };
template <> struct ValueKind<QByteArray> { static constexpr FieldKind kind = FieldKind::bytes; };
template <class E> struct ValueKind<StoredEnum<E>> { static constexpr FieldKind kind = FieldKind::text; };

// The alternative of StoredValue a field's value is stored as: an enumeration as its text.
template <class V> struct StoredAs { using Type = V; };
template <class E> struct StoredAs<StoredEnum<E>> { using Type = QString; };

template <class V> struct Optionality {
    using Value = V;
    static constexpr bool optional = false;
};
template <class V> struct Optionality<std::optional<V>> {
    using Value = V;
    static constexpr bool optional = true;
};

// Keeps a list of records ordered by insertion, as it is after reopening the store.
template <class T> void insertInOrder(std::vector<T*>& list, T* record) {
    auto position = std::upper_bound(list.begin(), list.end(), record, [](const T* a, const T* b) {
        return a->insertionSequence() < b->insertionSequence();
    });
    list.insert(position, record);
}

template <class T> void eraseRecord(std::vector<T*>& list, const T* record) {
    std::erase(list, record);
}

inline bool isValidName(const QString& name) {
    if (name.isEmpty() || !(name.front().isLetter() || name.front() == u'_')) {
        return false;
    }
    return std::all_of(name.begin(), name.end(), [](QChar c) {
        return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u'_';
    });
}
} // namespace detail

// What relationships need of the store to keep inverses in step and apply delete rules.
class RelationshipUpkeep {
public:
    // A stored field of `record` was changed by the store (an inverse, or a reference that became none).
    virtual void storedFieldChanged(Record& record) = 0;
    // Only a list derived from its inverse changed (nothing of `record` is written).
    virtual void derivedListChanged(Record& record) = 0;
    virtual void cascadeRemove(std::type_index type, Record& record) = 0;
    virtual Record* find(std::type_index type, const QUuid& id) const = 0;

protected:
    ~RelationshipUpkeep() = default;
};

template <class R> class FieldDeclaration {
public:
    FieldDeclaration(QString name, FieldKind kind, bool optional)
        : m_name(std::move(name)), m_kind(kind), m_optional(optional) {
        if (!detail::isValidName(m_name)) {
            throw std::logic_error("invalid field name");
        }
    }
    virtual ~FieldDeclaration() = default;

    const QString& name() const { return m_name; }
    FieldKind kind() const { return m_kind; }
    bool isOptional() const { return m_optional; }
    bool isUnique() const { return m_unique; }
    void setUnique() { m_unique = true; }
    bool isRelationship() const { return m_kind == FieldKind::toOne || m_kind == FieldKind::toMany; }
    // Written to a column of its own; a to-many list kept from its inverse is not.
    virtual bool isStored() const { return true; }

    // The value as stored; a relationship gives the related ids as text.
    virtual StoredValue value(const R& record) const = 0;
    virtual bool sameValue(const R& a, const R& b) const = 0;

private:
    QString m_name;
    FieldKind m_kind;
    bool m_optional;
    bool m_unique = false;
};

template <class R> class AttributeDeclaration : public FieldDeclaration<R> {
public:
    using FieldDeclaration<R>::FieldDeclaration;
    // A value of another kind than the field's (a damaged row) sets the field's empty value.
    virtual void setValue(R& record, StoredValue value) const = 0;
};

template <class R> class RelationshipDeclaration : public FieldDeclaration<R> {
public:
    RelationshipDeclaration(QString name, FieldKind kind, std::type_index target, DeleteRule rule)
        : FieldDeclaration<R>(std::move(name), kind, true), m_target(target), m_rule(rule) {}

    std::type_index targetType() const { return m_target; }
    DeleteRule deleteRule() const { return m_rule; }

    virtual std::vector<Record*> related(const R& record) const = 0;
    // Sets the field from its stored ids once every record is loaded; unknown ids are left out.
    virtual void restore(R& record, std::span<const QUuid> storedIds, RelationshipUpkeep& upkeep) const = 0;
    // The field changed from its value in `before` (none for a new record): keeps the inverse in step.
    virtual void relinked(const R* before, R& record, RelationshipUpkeep& upkeep) const = 0;
    // `record` is being removed: applies the delete rule and leaves the inverse.
    virtual void removing(R& record, RelationshipUpkeep& upkeep) const = 0;
    // Drops references to removed records; true when the field changed.
    virtual bool dropRemoved(R& record) const = 0;

private:
    std::type_index m_target;
    DeleteRule m_rule;
};

template <class R, class V> class AttributeField final : public AttributeDeclaration<R> {
    using Traits = detail::Optionality<V>;
    using Value = typename Traits::Value;
    using Stored = typename detail::StoredAs<Value>::Type;

public:
    AttributeField(QString name, V R::*member)
        : AttributeDeclaration<R>(std::move(name), detail::ValueKind<Value>::kind, Traits::optional),
          m_member(member) {}

    StoredValue value(const R& record) const override {
        const V& value = record.*m_member;
        if constexpr (Traits::optional) {
            if (!value) {
                return std::monostate{};
            }
            return StoredValue(std::in_place_type<Stored>, *value);
        } else {
            return StoredValue(std::in_place_type<Stored>, value);
        }
    }
    void setValue(R& record, StoredValue value) const override {
        if (auto* typed = std::get_if<Stored>(&value)) {
            record.*m_member = Value(std::move(*typed));
        } else {
            record.*m_member = V{};
        }
    }
    bool sameValue(const R& a, const R& b) const override { return a.*m_member == b.*m_member; }

private:
    V R::*m_member;
};

template <class R, class T> class ToOneField final : public RelationshipDeclaration<R> {
public:
    ToOneField(QString name, T* R::*member, std::vector<R*> T::*inverse)
        : RelationshipDeclaration<R>(std::move(name), FieldKind::toOne, typeid(T), DeleteRule::nullify),
          m_member(member), m_inverse(inverse) {}

    StoredValue value(const R& record) const override {
        const T* target = record.*m_member;
        if (!target) {
            return std::monostate{};
        }
        return target->id.toString(QUuid::WithoutBraces);
    }
    bool sameValue(const R& a, const R& b) const override { return a.*m_member == b.*m_member; }
    std::vector<Record*> related(const R& record) const override {
        if (T* target = record.*m_member) {
            return {target};
        }
        return {};
    }
    void restore(R& record, std::span<const QUuid> storedIds, RelationshipUpkeep& upkeep) const override {
        T* target = storedIds.empty() ? nullptr : static_cast<T*>(upkeep.find(typeid(T), storedIds.front()));
        record.*m_member = target;
        if (target && m_inverse) {
            // Records are restored in insertion order, so each one goes to the end of its list.
            (target->*m_inverse).push_back(&record);
        }
    }
    void relinked(const R* before, R& record, RelationshipUpkeep& upkeep) const override {
        T* old = before ? before->*m_member : nullptr;
        T* current = record.*m_member;
        if (old == current || !m_inverse) {
            return;
        }
        if (old) {
            detail::eraseRecord(old->*m_inverse, &record);
            upkeep.derivedListChanged(*old);
        }
        if (current) {
            detail::insertInOrder(current->*m_inverse, &record);
            upkeep.derivedListChanged(*current);
        }
    }
    void removing(R& record, RelationshipUpkeep& upkeep) const override {
        T* target = record.*m_member;
        if (target && m_inverse) {
            detail::eraseRecord(target->*m_inverse, &record);
            upkeep.derivedListChanged(*target);
        }
    }
    bool dropRemoved(R& record) const override {
        T* target = record.*m_member;
        if (target && target->isRemoved()) {
            record.*m_member = nullptr;
            return true;
        }
        return false;
    }

private:
    T* R::*m_member;
    std::vector<R*> T::*m_inverse;
};

template <class R, class T> class ToManyField final : public RelationshipDeclaration<R> {
public:
    ToManyField(QString name, std::vector<T*> R::*member, DeleteRule rule, R* T::*inverse)
        : RelationshipDeclaration<R>(std::move(name), FieldKind::toMany, typeid(T), rule), m_member(member),
          m_inverse(inverse) {}

    bool isStored() const override { return !m_inverse; }
    StoredValue value(const R& record) const override {
        QString ids;
        for (const T* target : record.*m_member) {
            if (!ids.isEmpty()) {
                ids += u',';
            }
            ids += target->id.toString(QUuid::WithoutBraces);
        }
        return ids;
    }
    bool sameValue(const R& a, const R& b) const override { return a.*m_member == b.*m_member; }
    std::vector<Record*> related(const R& record) const override {
        return std::vector<Record*>((record.*m_member).begin(), (record.*m_member).end());
    }
    void restore(R& record, std::span<const QUuid> storedIds, RelationshipUpkeep& upkeep) const override {
        auto& list = record.*m_member;
        list.clear();
        list.reserve(storedIds.size());
        for (const QUuid& id : storedIds) {
            if (Record* target = upkeep.find(typeid(T), id)) {
                list.push_back(static_cast<T*>(target));
            }
        }
    }
    void relinked(const R* before, R& record, RelationshipUpkeep& upkeep) const override {
        if (!m_inverse) {
            return;
        }
        static const std::vector<T*> none;
        const std::vector<T*>& old = before ? before->*m_member : none;
        auto& current = record.*m_member;
        for (T* target : old) {
            if (std::find(current.begin(), current.end(), target) == current.end() &&
                target->*m_inverse == &record) {
                target->*m_inverse = nullptr;
                upkeep.storedFieldChanged(*target);
            }
        }
        for (T* target : current) {
            R* previous = target->*m_inverse;
            if (previous != &record) {
                if (previous) {
                    detail::eraseRecord(previous->*m_member, target);
                    upkeep.derivedListChanged(*previous);
                }
                target->*m_inverse = &record;
                upkeep.storedFieldChanged(*target);
            }
        }
        std::stable_sort(current.begin(), current.end(), [](const T* a, const T* b) {
            return a->insertionSequence() < b->insertionSequence();
        });
    }
    void removing(R& record, RelationshipUpkeep& upkeep) const override {
        const std::vector<T*> targets = record.*m_member;
        for (T* target : targets) {
            if (target->isRemoved()) {
                continue;
            }
            if (this->deleteRule() == DeleteRule::cascade) {
                upkeep.cascadeRemove(typeid(T), *target);
            } else if (m_inverse && target->*m_inverse == &record) {
                target->*m_inverse = nullptr;
                upkeep.storedFieldChanged(*target);
            }
        }
    }
    bool dropRemoved(R& record) const override {
        return std::erase_if(record.*m_member, [](const T* target) { return target->isRemoved(); }) > 0;
    }

private:
    std::vector<T*> R::*m_member;
    R* T::*m_inverse;
};

// The stored fields of one record type, in declared order.
template <class R> class RecordDeclaration {
public:
    explicit RecordDeclaration(QString typeName) : m_typeName(std::move(typeName)) {
        if (!detail::isValidName(m_typeName)) {
            throw std::logic_error("invalid record type name");
        }
        field("id", static_cast<QUuid R::*>(&Record::id));
        unique();
    }
    RecordDeclaration(RecordDeclaration&&) = default;

    template <class V> RecordDeclaration&& field(QString name, V R::*member) {
        auto field = std::make_unique<AttributeField<R, V>>(std::move(name), member);
        m_attributes.push_back(field.get());
        add(std::move(field));
        return std::move(*this);
    }
    // Marks the field declared last as unique: inserting or changing a record to repeat its value is refused.
    RecordDeclaration&& unique() {
        auto& last = *m_fields.back();
        if (last.kind() != FieldKind::text && last.kind() != FieldKind::uuid) {
            throw std::logic_error("only text fields can be unique");
        }
        last.setUnique();
        return std::move(*this);
    }
    template <class T>
    RecordDeclaration&& toOne(QString name, T* R::*member, std::vector<R*> T::*inverse = nullptr) {
        auto field = std::make_unique<ToOneField<R, T>>(std::move(name), member, inverse);
        m_relationships.push_back(field.get());
        add(std::move(field));
        return std::move(*this);
    }
    template <class T>
    RecordDeclaration&& toMany(QString name, std::vector<T*> R::*member, DeleteRule rule,
                               R* T::*inverse = nullptr) {
        auto field = std::make_unique<ToManyField<R, T>>(std::move(name), member, rule, inverse);
        m_relationships.push_back(field.get());
        add(std::move(field));
        return std::move(*this);
    }

    const QString& typeName() const { return m_typeName; }
    const std::vector<std::unique_ptr<FieldDeclaration<R>>>& fields() const { return m_fields; }
    const std::vector<AttributeDeclaration<R>*>& attributes() const { return m_attributes; }
    const std::vector<RelationshipDeclaration<R>*>& relationships() const { return m_relationships; }

private:
    void add(std::unique_ptr<FieldDeclaration<R>> field) {
        for (const auto& existing : m_fields) {
            if (existing->name() == field->name()) {
                throw std::logic_error("field declared twice");
            }
        }
        m_fields.push_back(std::move(field));
    }

    QString m_typeName;
    std::vector<std::unique_ptr<FieldDeclaration<R>>> m_fields;
    std::vector<AttributeDeclaration<R>*> m_attributes;
    std::vector<RelationshipDeclaration<R>*> m_relationships;
};

} // namespace tallowmere
