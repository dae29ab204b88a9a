// How a form ties its stored layout to its own members and methods: each component the layout
// creates to the member of the same name, each event it names to a method.
#pragma once

#include "system.h"

#include <QObject>
#include <functional>
#include <string>
#include <variant>

struct TFieldBinding
{
    std::string name;
    std::function<bool(QObject *)> assign; // false when the component is of another class
};

template <class T> TFieldBinding Field(const char *name, T *&field)
{
    return { name, [&field](QObject *component) {
                field = dynamic_cast<T *>(component);
                return field != nullptr;
            } };
}

struct THandlerBinding
{
    std::string name;
    std::variant<TNotifyEvent, TMouseMoveEvent> handler;
};

template <class F> THandlerBinding Handler(const char *name, F *form, void (F::*method)(TObject *))
{
    return { name, TNotifyEvent([form, method](TObject *sender) { (form->*method)(sender); }) };
}

template <class F>
THandlerBinding Handler(
    const char *name, F *form, void (F::*method)(TObject *, TShiftState, int, int))
{
    return { name,
        TMouseMoveEvent([form, method](TObject *sender, TShiftState shift, int x, int y) {
            (form->*method)(sender, shift, x, y);
        }) };
}
