// Calls into the core that cannot fail silently: a failure the core does not
// answer itself (its stack exhausted by a hostile input, its memory gone) is
// said by `onFailure`, and the core's own stack is put back where the call
// found it, so the next call starts clean. The failed call then throws on, so
// that the handler that made it stops there.
export class CoreFailure extends Error {}

export function guarded(object, core, onFailure) {
  return new Proxy(object, {
    get(target, name) {
      const member = target[name];
      if (typeof member !== 'function') return member;
      return (...args) => {
        const stack = core.stackSave();
        try {
          return member.apply(target, args);
        } catch (error) {
          core.stackRestore(stack);
          const message = `Das Rechenwerk ist an dieser Eingabe gescheitert: ${error?.message ?? String(error)}`;
          onFailure(message);
          throw new CoreFailure(message);
        }
      };
    },
  });
}
