"""A fit result as a small table: text for repr(), HTML for notebooks."""

import html


def rows(result):
    """(quantity, value, 95 % interval) for each line of the table, in the program's texts."""
    return result._table_rows()


def heading(result):
    return f"{result.method} (Konstanten {result.constants})"


def as_text(result):
    table = [("", heading(result), "95-%-Intervall")] + rows(result)
    widths = [max(len(row[i]) for row in table) for i in range(3)]
    lines = ["   ".join(cell.ljust(width) for cell, width in zip(row, widths)).rstrip() for row in table]
    return "\n".join(lines)


def as_html(result):
    def cells(row, tag):
        return "".join(f"<{tag}>{html.escape(cell)}</{tag}>" for cell in row)

    body = "".join(f"<tr>{cells(row, 'td')}</tr>" for row in rows(result))
    head = f"<tr>{cells(('', heading(result), '95-%-Intervall'), 'th')}</tr>"
    return f"<table class=\"ardelvik-fit\">{head}{body}</table>"
