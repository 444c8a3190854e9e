#pragma once

#include <QDateTime>
#include <QString>

#include <cstdint>
#include <variant>

namespace velmora {

/// What a column holds when it holds nothing. Unlike the empty value it converts to no other type.
struct Null {
    bool operator==(const Null&) const = default;
};

/// A value of any column type, null, or empty (the default).
class Value {
public:
    using Variant =
        std::variant<std::monostate, Null, bool, std::int16_t, std::int32_t, float, double, QString, QDateTime>;

    Value() = default;
    Value(Null null) : variant_(null) {}
    Value(bool truth) : variant_(truth) {}
    Value(std::int16_t number) : variant_(number) {}
    Value(std::int32_t number) : variant_(number) {}
    Value(float number) : variant_(number) {}
    Value(double number) : variant_(number) {}
    Value(QString text) : variant_(std::move(text)) {}
    Value(const char* text) : variant_(QString::fromUtf8(text)) {}
    Value(QDateTime time) : variant_(std::move(time)) {}
    /// An enumerator stands for its code.
    template <typename Code>
    requires std::is_enum_v<Code> Value(Code code) : variant_(static_cast<std::int32_t>(code)) {}

    template <typename T>
    bool is() const {
        return std::holds_alternative<T>(variant_);
    }
    bool isEmpty() const { return is<std::monostate>(); }
    bool isNull() const { return is<Null>(); }
    /// An integer or floating-point number; a text that reads as one is not.
    bool isNumber() const;
    /// The value itself, or the empty value in place of null.
    Value orEmpty() const { return isNull() ? Value() : *this; }
    const Variant& variant() const { return variant_; }

    // Conversions. Empty gives false, 0, "" or 30 December 1899. Null, a text that does not read as the type and a
    // number beyond its range throw. Texts are read and written in the user's locale; integers round halves to even.
    bool toBool() const;
    std::int16_t toInt16() const;
    std::int32_t toInt32() const;
    float toSingle() const;
    double toDouble() const;
    QString toText() const;
    QDateTime toDateTime() const;

    /// The conversion to `T`, for generic code.
    template <typename T>
    T to() const {
        if constexpr (std::is_same_v<T, bool>)
            return toBool();
        else if constexpr (std::is_same_v<T, std::int16_t> || std::is_enum_v<T>)
            return static_cast<T>(toInt16());
        else if constexpr (std::is_same_v<T, std::int32_t>)
            return toInt32();
        else if constexpr (std::is_same_v<T, float>)
            return toSingle();
        else if constexpr (std::is_same_v<T, double>)
            return toDouble();
        else if constexpr (std::is_same_v<T, QString>)
            return toText();
        else if constexpr (std::is_same_v<T, QDateTime>)
            return toDateTime();
        else
            return *this;
    }

    /// Same type and same content.
    bool operator==(const Value&) const = default;

private:
    Variant variant_;
};

} // namespace velmora
