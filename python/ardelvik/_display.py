"""A fit result shown: the core's text for repr(), its sections as HTML for notebooks."""

import html


def as_text(result):
    return result.text(".")


def as_html(result):
    def cells(row, tag):
        return "".join(f"<{tag}>{html.escape(cell)}</{tag}>" for cell in row)

    def block(content):
        if isinstance(content, str):
            return f"<p>{html.escape(content)}</p>"
        head, *body = content
        rows = "".join(f"<tr>{cells(row, 'td')}</tr>" for row in body)
        return f"<table class=\"ardelvik-fit\"><tr>{cells(head, 'th')}</tr>{rows}</table>"

    return "".join(f"<h4>{html.escape(heading)}</h4>" + "".join(block(content) for content in blocks)
                   for heading, blocks in result._sections("."))
