/*
 * Stores a band's elements and walks a template's bands in printing order. Bands own their
 * elements, so the raw pointers and references handed out last no longer than the template.
 * forEachElement builds on bands() and goes down into child templates.
 */
#include "platform/report/Template.h"

namespace vorna::report {

Band::Band(Kind kind, QString name, double heightMm, bool dynamic)
    : m_kind(kind)
    , m_name(std::move(name))
    , m_height(heightMm)
    , m_dynamic(dynamic)
{
}

Element &Band::add(std::unique_ptr<Element> element)
{
    m_elements.push_back(std::move(element));
    return *m_elements.back();
}

int Band::indexOf(const Element *element) const
{
    for (size_t i = 0; i < m_elements.size(); ++i) {
        if (m_elements[i].get() == element)
            return int(i);
    }
    return -1;
}

std::vector<Band *> Template::bands() const
{
    std::vector<Band *> out;
    auto add = [&out](const std::unique_ptr<Band> &band) {
        if (band)
            out.push_back(band.get());
    };
    add(header);
    add(title);
    add(columnHeader);
    // With groups A and B, outermost first, the order is header A, header B, detail, footer B,
    // footer A.
    for (const auto &group : groups)
        add(group->header);
    add(detail);
    for (auto it = groups.rbegin(); it != groups.rend(); ++it)
        add((*it)->footer);
    add(columnFooter);
    add(summary);
    add(footer);
    return out;
}

void Template::forEachElement(const std::function<void(Element &)> &fn) const
{
    for (Band *band : bands()) {
        for (const auto &element : band->elements()) {
            fn(*element);
            // The sub-report element itself is passed to fn before its child's elements.
            if (const auto *sub = dynamic_cast<const SubReport *>(element.get()))
                sub->child().forEachElement(fn);
        }
    }
}

} // namespace vorna::report
