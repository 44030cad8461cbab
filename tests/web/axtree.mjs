// The page's accessibility tree as Chromium hands it to a screen reader,
// read over the DevTools protocol, and actions on the page elements behind
// its nodes (Chromium only: Firefox has no such domain over WebDriver BiDi).

// Reads the whole tree: {nodes, root}. Each node is {role, name, value,
// focused, selected, live, children, backendId}; the nodes Chromium leaves
// out of what a screen reader sees are skipped, their children lifted to
// the nearest node kept, as a screen reader meets them.
export async function readTree(session) {
  const { nodes: raw } = await session.send('Accessibility.getFullAXTree');
  const byId = new Map(raw.map((node) => [node.nodeId, node]));
  const kept = [];
  const made = (node) => {
    const properties = Object.fromEntries((node.properties ?? []).map((p) => [p.name, p.value.value]));
    const shaped = {
      role: node.role?.value ?? '',
      name: node.name?.value ?? '',
      value: node.value?.value,
      focused: properties.focused === true,
      selected: properties.selected === true,
      live: properties.live,
      backendId: node.backendDOMNodeId,
      children: [],
    };
    kept.push(shaped);
    return shaped;
  };
  const keptChildren = (node) => (node.childIds ?? []).flatMap((id) => {
    const child = byId.get(id);
    if (!child) return [];
    if (child.ignored) return keptChildren(child);
    const shaped = made(child);
    shaped.children = keptChildren(child);
    return [shaped];
  });
  const top = raw.find((node) => node.parentId === undefined);
  const root = made(top);
  root.children = keptChildren(top);
  // Every name and value, kept or not: what must never be there is looked
  // for everywhere.
  const allTexts = raw.flatMap((node) => [node.name?.value, node.value?.value])
    .filter((text) => typeof text === 'string' && text !== '');
  return { nodes: kept, root, allTexts };
}

export const withRole = (tree, role) => tree.nodes.filter((node) => node.role === role);

export const named = (tree, role, name) => withRole(tree, role).filter((node) => node.name === name);

// The node the keyboard is on: the page itself always reports focus, the
// element inside it that has it, too.
export const focusedNode = (tree) => tree.nodes.find((node) => node.focused && node.role !== 'RootWebArea');

// The text a node holds, its StaticText pieces in reading order.
export function textPieces(node) {
  if (node.role === 'StaticText') return [node.name];
  return node.children.flatMap(textPieces);
}

// The text a node holds as a screen reader reads it out, each paragraph a
// line: how the message box's lines come across.
export function textWithBreaks(node) {
  if (node.role === 'StaticText') return node.name;
  const text = node.children.map(textWithBreaks).join('');
  return node.role === 'paragraph' ? `${text}\n` : text;
}

// Runs fn (a function's source, with the element as `this`) on the page
// element behind a tree node, as Chromium does when a screen reader acts on
// the node.
export async function onElement(session, node, fn, ...args) {
  const { object } = await session.send('DOM.resolveNode', { backendNodeId: node.backendId });
  try {
    const { result, exceptionDetails } = await session.send('Runtime.callFunctionOn', {
      objectId: object.objectId,
      functionDeclaration: fn.toString(),
      arguments: args.map((value) => ({ value })),
      returnByValue: true,
    });
    if (exceptionDetails) throw new Error(exceptionDetails.exception?.description ?? exceptionDetails.text);
    return result.value;
  } finally {
    await session.send('Runtime.releaseObject', { objectId: object.objectId }).catch(() => {});
  }
}
